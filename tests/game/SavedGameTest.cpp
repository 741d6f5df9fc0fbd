#include "engine/Runtime.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Json.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/round/DealerController.h"
#include "game/save/GamePersistence.h"
#include "game/save/SaveFiles.h"
#include "support/Obstacles.h"
#include "support/game/RandomHuman.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;
using Engine::Prefs;
using testing::HasSubstr;
using testing::StartsWith;

struct Seed42 : testing::Test, GameRun
{
    Seed42()
    {
        GameRun::Setup.NextSeed = [] { return 42; };
        Start();
    }

    static std::string TopOfStock() { return CardsController::Live().GetTopStockCard(false)->GetShortName(); }
    static std::string Stock() { return GetCardsCode(CardsController::Live().GetStockPileCards()); }

    void RestartWith(const std::string& save)
    {
        Disk->Replace(File("save.json"), save);
        Restart();
    }
};

TEST_F(Seed42, DealsItsPinnedPosition)
{
    EXPECT_EQ(Hand(Seat::Bottom), "7H|TH|2C|5C|6C|6S|JH|KH|8S|3C|4C");
    EXPECT_EQ(Hand(Seat::Left), "QH|KS|4H|TS|JD|Joker|9C|8H|JS|AD|2H");
    EXPECT_EQ(Hand(Seat::Top), "AH|6H|5H|5S|4C|7D|2S|Joker|8C|3S|5D");
    EXPECT_EQ(Hand(Seat::Right), "QD|2C|9C|5C|7D|9D|AC|JC|JD|KD|2S");
    EXPECT_EQ(CardsController::GetStockCardCount(), 61);
    EXPECT_EQ(TopOfStock(), "7S");
    EXPECT_EQ(Table().GetMeldPoints(TeamId::Us), "0/50");
    EXPECT_EQ(Table().GetMeldPoints(TeamId::Them), "0/50");

    EXPECT_THAT(SaveText(),
                StartsWith(R"({"wasSaved":true,"newRound":false,"humanBoughtFromStock":false,)"
                           R"("startingPlayer":0,"totalPlayers":4,"humanState":1,"handMelds":[{"Seven":"7H",)"));
    EXPECT_THAT(SaveText(),
                testing::EndsWith(R"("redThrees":["3D","3H"],"discards":"5H","undoMoves":[],"roundSeed":42})"
                                  "\n"));
    EXPECT_FALSE(Disk->Exists(File("saveTemp.json")));

    Kill();
    const int operations = Disk->CountOperations();
    Start();
    EXPECT_EQ(TopOfStock(), "7S");
    EXPECT_EQ(Disk->CountOperations(), operations) << "A restore writes nothing";
}

// The hands hold one of two equal cards, and the stock the other, at the very place where the round left it.
TEST_F(Seed42, ARestartLeavesTheStockInTheOrderOfTheRound)
{
    for (int turn = 1; turn <= 6; ++turn)
    {
        const std::string stock = Stock();
        Restart();
        ASSERT_EQ(Stock(), stock) << "at turn " << turn;
        DrawFromStock();
        Discard(Human().CardsInHand.back()->GetShortName());
    }
}

TEST_F(Seed42, AKillWhileTheDrawnCardTravelsDoesNotGiveASecondDraw)
{
    const std::string dealt = SaveText();
    CardsController::Live().OnSelectStock();
    Restart();
    CardsController::Live().OnSelectStock();
    EXPECT_EQ(Human().HandSize(), 12);
    EXPECT_EQ(CardsController::GetStockCardCount(), 60);
    EXPECT_EQ(Disk->Read(File("backup.json")), dealt);
}

TEST_F(Seed42, AMeldBelowTheMinimumCanBeUndoneAfterAKillAndIsTakenBackAtTheDiscard)
{
    Restart();
    DrawFromStock();
    Meld("7H|7S|2C");
    EXPECT_EQ(Table().GetMeldPoints(TeamId::Us), "30/50");
    EXPECT_THAT(SaveText(),
                HasSubstr(R"([{"cards":"2C|7H|7S","discardCards":"","topCardWhenBuyingFromDiscard":"","rank":8}])"));
    EXPECT_THAT(SaveText(), HasSubstr(R"("handMelds":[{"Seven":"",)"));

    Restart();
    EXPECT_TRUE(Screens.UndoShown);
    Undo();
    EXPECT_EQ(Human().HandSize(), 12);

    Meld("7H|7S|2C");
    Discard("KH");
    EXPECT_EQ(TakeMessages(), "StartingMinimum 30 50");
    Restart();
    EXPECT_EQ(Human().HandSize(), 12);
    EXPECT_EQ(Melded(), "");
    EXPECT_EQ(State(), TurnState::BeforeDiscard);
}

TEST_F(Seed42, IsScoredOnceAndLeftStartsTheNextRoundWithOrWithoutARestart)
{
    FinishRound();
    FinishRound();
    EXPECT_EQ(CountLogged("CanastaMechanics: SCORE!!!!"), 1);
    EXPECT_EQ(GamePersistence::LoadGameScore(), (ScorePair{-225, -395}));
    EXPECT_EQ(Prefs().GetInt("0"), 1);
    const std::string scored = SaveText();
    EXPECT_THAT(scored, HasSubstr(R"("newRound":true)"));

    PressNext();
    Settle();
    const std::string played = Pile();
    EXPECT_EQ(ParseCardList(played).size(), 4u) << "Three seats have discarded";
    RestartWith(scored);
    EXPECT_EQ(Pile(), played);
    EXPECT_EQ(GameController::Live().StartingPlayerIndex, 1);
    EXPECT_EQ(Us().minimumPlayValue, 15);

    // Resumed at the human's seat, the round still counts as Left's.
    Restart();
    FinishRound();
    EXPECT_EQ(Saved().startingPlayer, 2);
}

TEST_F(Seed42, AnUnreadableSaveGivesWayToTheBackupAndThatToANewGame)
{
    const std::string dealt = SaveText();
    DrawFromStock();
    RestartWith(SaveText().substr(0, 300));
    EXPECT_TRUE(Logged("save.json cannot be read"));
    EXPECT_EQ(SaveText(), dealt);

    DrawFromStock();
    Disk->Replace(File("backup.json"), "[");
    Restart();
    EXPECT_EQ(Human().HandSize(), 12);

    GamePersistence::SaveUncountedRound({10, 20});
    GamePersistence::CountRound({10, 20}, {10, 20});
    Prefs().Save();
    RestartWith("");
    EXPECT_EQ(Human().HandSize(), 11);
    EXPECT_EQ(GameScoreController::GetCurrentScores(), ScorePair{});
    EXPECT_FALSE(Prefs().HasKey("0") || Prefs().HasKey("Round_Score_US_1"));
}

// Only a file that was read and found damaged gives way. One that cannot be opened at all may hold the newest game, so
// it is kept aside whole while the game goes on without it, and no later save touches it.
TEST_F(Seed42, AFileThatCannotBeOpenedIsKeptAsideWholeAndNothingReplacesIt)
{
    struct Case
    {
        const char* unreadable;
        bool saveDamaged;
        const char* aside;
    };
    for (const auto& [unreadable, saveDamaged, aside] :
         {Case{"save.json", false, "save.aside-1.json"}, Case{"backup.json", true, "backup.aside-1.json"}})
    {
        SCOPED_TRACE(unreadable);
        DrawFromStock();
        const Engine::Path file = File(unreadable), save = File("save.json");
        const std::string kept = Disk->Read(file);
        Kill();
        if (saveDamaged)
            Disk->Replace(save, "[");
        Disk->SetReadable(file, false);
        Start();
        EXPECT_TRUE(Logged(std::string(unreadable) + " cannot be opened: Permission denied"));
        EXPECT_EQ(Human().HandSize(), 11);

        DrawFromStock();
        Discard("KH");
        ASSERT_TRUE(Disk->Exists(File(aside)));
        Disk->SetReadable(File(aside), true);
        EXPECT_EQ(Disk->Read(File(aside)), kept);
    }
}

struct Seed42FailingToRead : Seed42, testing::WithParamInterface<bool>
{
    /// Refuses a look at the file, which says no more of it than a read refused does, or else its read.
    void FailOnce(const Engine::Path& file)
    {
        if (GetParam())
            Disk->FailLooksAt(file, 1);
        else
            Disk->FailReadsOf(file, 1);
    }
};

// Too many open files say nothing of the game in the file, whether they refuse its read or a look at it. The run ends,
// and neither that file nor the other is set aside or written over, so that the next start resumes the game.
TEST_P(Seed42FailingToRead, AFailureThatSaysNothingOfTheFileEndsTheRunAndLeavesEverySaveAsItIs)
{
    for (const char* unreadable : {"save.json", "backup.json"})
    {
        SCOPED_TRACE(unreadable);
        const bool saveDamaged = std::string_view(unreadable) == "backup.json";
        const Engine::Path file = File(unreadable), savePath = File("save.json"), backupPath = File("backup.json");
        DrawFromStock();
        Kill();
        if (saveDamaged)
            Disk->Replace(savePath, "[");
        const std::string save = Disk->Read(savePath), backup = Disk->Read(backupPath);
        FailOnce(file);
        Start();
        EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(),
                  "cannot read " + file.string() + ": Too many open files");
        Kill();
        EXPECT_EQ(Disk->Read(savePath), save);
        EXPECT_EQ(Disk->Read(backupPath), backup);
        EXPECT_FALSE(Disk->Exists(savePath.parent_path() / "save.aside-1.json") ||
                     Disk->Exists(savePath.parent_path() / "backup.aside-1.json"));

        // The backup holds the game as it was dealt.
        Start();
        EXPECT_EQ(Human().HandSize(), saveDamaged ? 11 : 12);
        if (!saveDamaged)
            Discard("KH");
    }
}

INSTANTIATE_TEST_SUITE_P(ReadOrLook, Seed42FailingToRead, testing::Bool(),
                         [](const auto& info) { return info.param ? "Look" : "Read"; });

// A total that no game reaches is damaged: adding a round to it must neither wrap nor decide the game.
TEST_F(Seed42, AStoredTotalBeyondAnyGameReadsAsNone)
{
    for (const auto& [stored, loaded] :
         {std::pair(2'147'483'600, 0), std::pair(-2'147'483'647 - 1, 0), std::pair(100'000'001, 0),
          std::pair(16'777'217, 0), std::pair(1'000'001, 0), std::pair(-1'000'001, 0), std::pair(999'999, 999'999),
          std::pair(-1'000'000, -1'000'000), std::pair(4'000, 4'000), std::pair(-3'000, -3'000)})
    {
        SCOPED_TRACE(stored);
        GamePersistence::SaveGameScore({stored, stored});
        Prefs().Save();
        Restart();
        EXPECT_EQ(GameScoreController::GetCurrentScores(), (ScorePair{loaded, loaded}));
        EXPECT_EQ(Logged(R"(The stored score "US" is dropped)"), loaded != stored);
    }
}

// The save's files on the real disk, in a scratch folder.
struct SaveFilesOnDisk : TestRun
{
    SaveFilesOnDisk()
    {
        DiskFolder = Engine::Path(scratch.path().toStdString());
        Launch();
    }
    ~SaveFilesOnDisk() override { Quit(); }

    std::optional<Data> Stored(const char* name) const
    {
        return StoredRecord(Engine::DiskFileSystem(), *DiskFolder / name);
    }

    const QTemporaryDir scratch;
};

const Data Older{.wasSaved = true, .startingPlayer = 1}, Old{.wasSaved = true, .startingPlayer = 2},
    Newer{.wasSaved = true, .startingPlayer = 3};

// What is not a plain file holds no game, and gives way to the backup as a damaged save does. It is kept whole all the
// same.
TEST(SavedGame, AnythingButAFileAtTheSavesNameGivesWayToTheBackup)
{
    for (const auto& [kind, holdsSomething, make, isWhole] : Obstacles())
    {
        SCOPED_TRACE(kind);
        SaveFilesOnDisk run;
        ASSERT_TRUE(SaveFiles::Write(Older) && SaveFiles::Write(Old));
        run.Kill();
        std::filesystem::remove(*run.DiskFolder / "save.json");
        make(*run.DiskFolder / "save.json");
        run.Launch();
        EXPECT_EQ(SaveFiles::Read(), Older);
        EXPECT_EQ(run.Stored("save.json"), Older);
        EXPECT_TRUE(isWhole(*run.DiskFolder / "save.aside-1.json"));
        EXPECT_TRUE(SaveFiles::Write(Newer));
    }
}

// No game is that long, so at the start the save gives way to the backup, and is kept aside. A later save reads nothing
// of it: the backup is the game that the run holds, and what has the name is replaced, never followed.
TEST(SavedGame, AFileWithoutEndAtTheNameOfTheSaveIsDamaged)
{
    for (const bool atTheStart : {true, false})
    {
        SCOPED_TRACE(atTheStart ? "at the start" : "at the next save");
        SaveFilesOnDisk run;
        ASSERT_TRUE(SaveFiles::Write(Older) && SaveFiles::Write(Old));
        std::filesystem::remove(*run.DiskFolder / "save.json");
        std::filesystem::create_symlink("/proc/self/pagemap", *run.DiskFolder / "save.json");
        if (atTheStart)
        {
            EXPECT_EQ(SaveFiles::Read(), Older);
        }
        EXPECT_TRUE(SaveFiles::Write(Newer));
        EXPECT_EQ(run.Stored("save.json"), Newer);
        EXPECT_EQ(run.Stored("backup.json"), atTheStart ? Older : Old);
        EXPECT_EQ(std::filesystem::is_symlink(*run.DiskFolder / "save.aside-1.json"), atTheStart);
    }
}

// Whatever removed the save, the data folder with it say, the game that the player has played outlasts the run: as
// this run wrote it last, and as a run that has written nothing read it.
TEST_F(Seed42, IsWrittenAgainWhenItHasGone)
{
    for (const bool read : {false, true})
    {
        SCOPED_TRACE(read ? "as it was read" : "as it was written");
        const Engine::Path save = File("save.json");
        if (read)
            Restart();
        else
            DrawFromStock();
        const std::string kept = Disk->Read(save);
        Disk->Remove(save);
        Quit();
        EXPECT_EQ(Disk->Read(save), kept);
        Start();
    }
}

// With the data folder gone, the save that this run made last comes back, not the one that it read at the start.
TEST(SavedGame, IsWrittenAgainAsItWasLastWrittenWhenItsFolderHasGone)
{
    SaveFilesOnDisk run;
    ASSERT_TRUE(SaveFiles::Write(Old));
    run.Launch();
    ASSERT_EQ(SaveFiles::Read(), Old);
    ASSERT_TRUE(SaveFiles::Write(Newer));
    std::filesystem::remove_all(*run.DiskFolder);
    EXPECT_TRUE(SaveFiles::WriteAgainIfGone());
    EXPECT_EQ(run.Stored("save.json"), Newer);
}

// Once the save has been read, a look that cannot tell whether its file is there takes it for gone, and the game that
// the run holds is written again. The look's failure goes no further.
TEST(SavedGame, IsWrittenAgainWhenALookCannotTellWhetherItsFileIsThere)
{
    LaunchedRun run;
    ASSERT_TRUE(SaveFiles::Write(Old));
    run.Launch();
    ASSERT_EQ(SaveFiles::Read(), Old);
    run.Disk->Remove("/data/save.json");
    run.Disk->FailLooksAt("/data/save.json", 1);
    EXPECT_TRUE(SaveFiles::WriteAgainIfGone());
    EXPECT_EQ(StoredRecord(*run.Disk, "/data/save.json"), Old);
}

// Only the start reads the save. Whatever becomes of its files later, the game in play is the one that the run holds,
// and it is what the next save keeps as the backup: nothing is taken for no game, for damage or for the player's.
TEST(SavedGame, IsReadBackAsTheRunHoldsItWhateverTheDiskHoldsSince)
{
    const Engine::Path save = "/data/save.json", backup = "/data/backup.json";
    const std::pair<const char*, std::function<void(Engine::MemoryFileSystem&)>> cases[] = {
        {"removed with the backup",
         [&](Engine::MemoryFileSystem& disk) {
             disk.Remove(save);
             disk.Remove(backup);
         }},
        {"unreadable", [&](Engine::MemoryFileSystem& disk) { disk.SetReadable(save, false); }},
        {"unreadable for a moment", [&](Engine::MemoryFileSystem& disk) { disk.FailReadsOf(save, 1); }},
        {"damaged", [&](Engine::MemoryFileSystem& disk) { disk.Replace(save, "["); }},
        {"another game in its place", [&](Engine::MemoryFileSystem& disk) { disk.Replace(save, Older.ToText()); }},
    };
    for (const auto& [change, make] : cases)
    {
        SCOPED_TRACE(change);
        LaunchedRun run;
        ASSERT_TRUE(SaveFiles::Write(Old));
        run.Launch();
        ASSERT_EQ(SaveFiles::Read(), Old);
        make(*run.Disk);
        EXPECT_EQ(SaveFiles::Read(), Old);
        EXPECT_TRUE(SaveFiles::Write(Newer));
        EXPECT_EQ(StoredRecord(*run.Disk, save), Newer);
        EXPECT_EQ(StoredRecord(*run.Disk, backup), Old);
        EXPECT_EQ(SaveFiles::Read(), Newer);
        EXPECT_FALSE(run.Disk->Exists("/data/save.aside-1.json"));
        EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(), std::nullopt);
    }
}

// Whatever has the name of the backup or of a draft, the game is saved, and what may hold something is kept whole.
TEST(SavedGame, IsWrittenWhateverHasTheNameOfTheBackupOrOfADraft)
{
    for (const char* name : {"backup.json", "saveTemp.json", "backup.json.new"})
        for (const auto& [kind, holdsSomething, make, isWhole] : Obstacles())
        {
            SCOPED_TRACE(testing::Message() << kind << " at " << name);
            SaveFilesOnDisk run;
            ASSERT_TRUE(SaveFiles::Write(Older));
            make(*run.DiskFolder / name);
            EXPECT_TRUE(SaveFiles::Write(Old));
            EXPECT_TRUE(SaveFiles::Write(Newer));
            EXPECT_EQ(run.Stored("save.json"), Newer);
            EXPECT_EQ(run.Stored("backup.json"), Old);
            if (holdsSomething)
            {
                EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(*run.DiskFolder),
                                                [&](const auto& entry) { return isWhole(entry.path()); }));
            }
        }
}

TEST_F(Seed42, AnImpossibleSaveGivesWayToTheBackupWithItsSeatAndThatToANewRound)
{
    Data impossible = Saved();
    impossible.discards = "7H|7H|7H";
    impossible.startingPlayer = 2;
    DrawFromStock();
    RestartWith(impossible.ToText());
    EXPECT_TRUE(Logged("Unable to find card (Seven-Hearts) from save file, backing up!"));
    EXPECT_TRUE(Logged("Backup stage: 0"));
    EXPECT_EQ(Pile(), "5H");

    GamePersistence::SaveGameScore({700, 800});
    Prefs().Save();
    Disk->Replace(File("backup.json"), impossible.ToText());
    RestartWith(impossible.ToText());
    EXPECT_TRUE(Logged("Backup stage: 1"));
    EXPECT_EQ(GameScoreController::GetCurrentScores(), (ScorePair{700, 800}));
}

TEST_F(Seed42, NoGarbledSaveCrashesHangsOrGivesAnIllegalPosition)
{
    Resume(Position{.hands = {"TH|TH|TS|5H|5S|5D|KH|4C", "4H|7H", "6H|7S", "8H|9H"},
                    .them = {"AH|AS|Joker"},
                    .discards = "3H|2S|KH|TS"});
    Meld("top|TH|TH|TS");
    Meld("5H|5S|5D");
    const std::string sound = SaveText();

    Engine::RandomSource chance;
    chance.Seed(1);
    RandomHuman human(1);
    for (int attempt = 0; attempt < 150 && !HasFailure(); ++attempt)
    {
        // Mostly within cards and numbers, since broken syntax is all refused alike.
        constexpr std::string_view Characters = "023457TKAHSD|";
        std::string garbled = sound;
        const std::size_t at = garbled.find_first_of(Characters, chance.Range(0, static_cast<int>(sound.size()) - 20));
        garbled[at] = Characters[chance.Range(0, static_cast<int>(Characters.size()))];
        SCOPED_TRACE(garbled);

        Disk->Replace(File("save.json"), garbled);
        Kill();
        Launch();
        for (int action = 0; action < 6; ++action)
        {
            ASSERT_TRUE(RunUntil([this] { return IsAtRest(); }));
            EXPECT_THAT(FaultsOfModel(), testing::IsEmpty());
            action < 2 ? CardsController::UndoLastHumanMove() : human.Play();
        }
    }
}

TEST_F(Seed42, ATurnThatEndsAfterANewGameIsAskedForDoesNotBringTheOldOneBack)
{
    DrawFromStock();
    GameController::CreateNewGame(false, false);
    Select("KH");
    Table().TapDiscardPile();
    FinishRound();
    EXPECT_FALSE(Saved().wasSaved);
    EXPECT_FALSE(Prefs().HasKey("US"));
}

TEST(SavedRecord, IsUnreadableWhenAValueIsOutOfBounds)
{
    for (const char* text :
         {"null", R"({"wasSaved":1})", R"({"handMelds":[{},{},{}]})", R"({"redThrees":null})", R"({"discards":"7H|8"})",
          R"({"tableMelds":[{"Eleven":""},{}]})", R"({"tableMelds":[{"14":""},{}]})", R"({"undoMoves":[{"cards":""}]})",
          R"({"undoMoves":[{"cards":"7H","rank":14}]})", R"({"totalPlayers":2,"startingPlayer":2})",
          R"({"startingPlayer":-1})", R"({"humanState":3})", R"({"roundSeed":4294967296})"})
        EXPECT_THROW(Data::FromText(text), std::exception) << text;

    EXPECT_EQ(Data::FromText("{}"), Data());
    EXPECT_EQ(Data::FromText(R"({"humanState":3,"startingPlayer":3})").startingPlayer, 3);
    EXPECT_EQ(Data::FromText(R"({"handMelds":[{"Ace":"AH"},{},{"Ace":"AS"},{}]})").CountPlayers(), 2);
}

TEST(SavedGame, WithAnEmptyHandGoesOnWithANewRound)
{
    GameRun run;
    run.Resume(Position{.hands = {"KH", "", ""}, .discards = "QC"}, {300, 400});
    EXPECT_EQ(run.Human().HandSize(), 11);
    EXPECT_EQ(GameController::Live().GetPlayerCount(), 2);
    EXPECT_EQ(GameScoreController::GetCurrentScores(), (ScorePair{300, 400}));
}

} // namespace
