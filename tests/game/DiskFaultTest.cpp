// The power is cut and the disk fills up at every step of saving.
#include "engine/io/PreferenceStore.h"
#include "engine/io/UnwrittenFiles.h"
#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/round/DealerController.h"
#include "game/save/GamePersistence.h"
#include "game/save/SaveFiles.h"
#include "support/game/RandomHuman.h"

#include <QTemporaryDir>
#include <fcntl.h>
#include <gmock/gmock.h>

namespace
{

using namespace Canasta;
using namespace Testing;
using Engine::Prefs;
using testing::AnyOf;
using testing::IsEmpty;

constexpr int FirstSeed = 1;
constexpr int Forever = 1'000'000;

int Stored(const char* key)
{
    return Prefs().GetInt(key);
}

// Each round is dealt from its own number, so a restart that repeats or skips a round shows in the seed.
struct NumberedRounds : GameRun
{
    NumberedRounds()
    {
        Setup.NextSeed = [] { return FirstSeed + static_cast<int>(GamePersistence::LoadPastRoundScores().size()); };
    }

    // Unlike Settle, this does not expect the save to keep up.
    void Wait()
    {
        ASSERT_TRUE(RunUntil([this] { return IsAtRest(); }));
    }

    /// Two saves and the computers' turns, without the settling that expects the saved game to keep up.
    void DrawAndDiscard()
    {
        CardsController::Live().OnSelectStock();
        Wait();
        const std::string hand = GameRun::Hand();
        Select(hand.substr(0, hand.find('|')));
        GameRun::Table().TapDiscardPile();
        Wait();
    }

    void ExpectPositionAfterRestart(bool quit)
    {
        const std::string hand = GameRun::Hand(), pile = GameRun::Pile();
        quit ? Quit() : Kill();
        Start();
        EXPECT_THAT(ParseCardList(GameRun::Hand()), testing::UnorderedElementsAreArray(ParseCardList(hand)));
        EXPECT_EQ(GameRun::Pile(), pile);
    }

    void RebootAndCheck()
    {
        Kill();
        Disk->Reboot();
        Launch();
        ASSERT_TRUE(RunUntil([] { return DealerController::Instance() && DealerController::Live().HasFinished(); }));
        ASSERT_FALSE(Logged("backing up!") || Logged("cannot be read"));
        ASSERT_THAT(FaultsOfModel(), IsEmpty());

        const int rounds = Stored("0");
        ScorePair sum{};
        for (const ScorePair& round : GamePersistence::LoadCountedRounds())
            for (const TeamId team : BothTeams)
                sum[team] += round[team];
        ASSERT_EQ(GameScoreController::GetCurrentScores(), sum);
        ASSERT_EQ(DealerController::Live().GetSeed(), FirstSeed + rounds);
        if (!HasGameEnded())
        {
            ASSERT_EQ(Stored("Stat_RoundSaved"), rounds);
            ASSERT_EQ(GameController::Live().StartingPlayerIndex, rounds % GameController::Live().GetPlayerCount());
        }
        Settle();
    }

    static bool HasGameEnded() { return Stored("Statistics_games_total") > 0; }
};

// Two rounds that hold every kind of write, each cut short by the testers' button. Four red threes and a canasta give
// a lead in the first that the second cannot undo, so the game is decided once the winning score is lowered.
struct ShortGame : NumberedRounds
{
    ShortGame()
    {
        Resume(Position{.hands = {"KH|KS|KD|4C", "4H|5H", "6H|7H", "8H|9H"},
                        .us = {"AH|AH|AS|AS|AD|AD|Joker"},
                        .redThrees = {"3H|3H|3D|3D"},
                        .discards = "QC"});
        FirstOperation = Disk->CountOperations();
    }

    void Install(Engine::Runtime& runtime) override
    {
        NumberedRounds::Install(runtime);
        runtime.AddLoadHook(Engine::LoadPhase::BeforeFirstScene, [] {
            if (Stored("0") + GamePersistence::LoadUncountedRound().has_value() == 2)
                Configs::Rules().pointsToWin = 500;
        });
    }

    void PlayToTheEnd()
    {
        for (int action = 0; action < 20 && !Screens.GameBoard && (Screens.RoundBoard || !HasGameEnded()); ++action)
        {
            Act();
            Wait();
        }
    }

    void Act()
    {
        if (Screens.RoundBoard)
            return PressNext();
        const bool firstRound = GamePersistence::LoadPastRoundScores().empty();
        Configs::Rules().pointsToWin = firstRound ? 5000 : 500;

        if (State() == TurnState::Draw)
            CardsController::Live().OnSelectStock();
        else if (firstRound && !Us().MeldsOnTable[Rank::King].HasCards())
        {
            Select("KH|KS|KD");
            CardsController::Live().OnSelectMeld(nullptr);
        }
        else if (firstRound && FindCard(Human().CardsInHand, {Rank::Four, Suit::Clubs}))
        {
            Select("4C");
            Table().TapDiscardPile();
        }
        else
            FinishRound();
    }

    void ExpectEverythingCountedOnce()
    {
        RebootAndCheck();
        PlayToTheEnd();
        EXPECT_EQ(Stored("Stat_RoundSaved"), 2);
        EXPECT_EQ(Stored("Statistics_games_total"), 1);
        EXPECT_EQ(Stored("Statistics_games_wins"), 1);
        EXPECT_EQ(Stored("DiffPlayed"), 1);
    }

    int FirstOperation;
};

int CountOperationsOfShortGame()
{
    ShortGame game;
    game.PlayToTheEnd();
    EXPECT_TRUE(game.Screens.GameBoard);
    return game.Disk->CountOperations() - game.FirstOperation;
}

TEST(DiskFaults, APowerCutAtAnyOperationCountsEveryRoundAndTheGameOnce)
{
    for (int operation = 0, count = CountOperationsOfShortGame(); operation <= count && !HasFailure(); ++operation)
    {
        SCOPED_TRACE(operation);
        ShortGame game;
        game.Disk->CutPowerAt(game.FirstOperation + operation);
        game.PlayToTheEnd();
        game.ExpectEverythingCountedOnce();
    }
}

// The failure alone does little harm until the app stops before the disk has caught up.
TEST(DiskFaults, AFullDiskAtAnyOperationCountsEveryRoundAndTheGameOnce)
{
    for (int operation = 0, count = CountOperationsOfShortGame(); operation < count && !HasFailure(); ++operation)
        for (const auto& [failures, untilPowerCut] : {std::pair(1, 6), std::pair(1, 14), std::pair(Forever, Forever)})
        {
            SCOPED_TRACE(testing::Message() << operation << ", " << failures << ", " << untilPowerCut);
            ShortGame game;
            game.Disk->FailAt(game.FirstOperation + operation, failures);
            game.Disk->CutPowerAt(game.FirstOperation + operation + untilPowerCut);
            game.PlayToTheEnd();
            EXPECT_TRUE(game.Logged("No space left on device"));
            if (game.Screens.GameBoard)
            {
                EXPECT_EQ(game.Screens.GameBoard->PastScores.size(), 2u);
            }
            game.ExpectEverythingCountedOnce();
        }
}

TEST(DiskFaults, AWholeGameSurvivesLosingPowerEveryFewWrites)
{
    NumberedRounds run;
    run.Start();
    RandomHuman human(5);
    for (int life = 0; !run.HasGameEnded(); ++life)
    {
        ASSERT_LT(life, 2000) << "The game does not end";
        // A prime, so that the cut wanders through every operation of a save.
        run.Disk->CutPowerAt(run.Disk->CountOperations() + 30 + life % 37);
        while (!run.Disk->HasLostPower() && !run.Screens.GameBoard)
        {
            run.Screens.RoundBoard ? run.PressNext() : human.Play();
            run.Wait();
        }
        ASSERT_NO_FATAL_FAILURE(run.RebootAndCheck()) << "in life " << life;
    }
    EXPECT_EQ(Stored("Statistics_games_total"), 1);
}

// The backup is made as a new file too, so that whatever happens to a save, both files stay whole, each holding the
// record it held or the next.
TEST(DiskFaults, ACutOrAFailureAtAnyOperationOfASaveLeavesTheGameAndItsBackupWholeAndNoDraft)
{
    const auto record = [](int startingPlayer) { return Data{.wasSaved = true, .startingPlayer = startingPlayer}; };
    const Data older = record(1), old = record(2), newer = record(3);
    constexpr int Operations = 6;
    for (const bool powerCut : {true, false})
        for (int step = 0; step <= Operations; ++step)
        {
            SCOPED_TRACE(testing::Message() << (powerCut ? "cut" : "failure") << " at " << step);
            LaunchedRun run;
            const Engine::Path save = GameRun::File("save.json"), backup = GameRun::File("backup.json");
            ASSERT_TRUE(SaveFiles::Write(older) && SaveFiles::Write(old));
            const int operation = run.Disk->CountOperations() + step;
            powerCut ? run.Disk->CutPowerAt(operation) : run.Disk->FailAt(operation);
            const bool written = SaveFiles::Write(newer);
            if (powerCut)
            {
                run.Kill();
                run.Disk->Reboot();
            }
            else
            {
                EXPECT_EQ(written, step == Operations);
                for (const char* draft : {"saveTemp.json", "backup.json.new"})
                    EXPECT_FALSE(run.Disk->Exists(save.parent_path() / draft)) << draft;
            }

            EXPECT_THAT(StoredRecord(*run.Disk, save), AnyOf(old, newer));
            EXPECT_THAT(StoredRecord(*run.Disk, backup), AnyOf(older, old));
        }
}

// A renaming that has happened but may not last a power cut is no failure to rename, whether it ends the save or puts
// the backup in place: the save is made, and a file set aside has moved. The player's disk does that at every save, so
// it is told once.
TEST(DiskFaults, ARenamingWhoseFolderCannotBeSyncedHasHappened)
{
    const Data old{.wasSaved = true, .startingPlayer = 1}, newer{.wasSaved = true, .startingPlayer = 2};
    const Engine::Path save = "/data/save.json";
    for (const auto& [step, renaming] : {std::pair(5, "of the save"), std::pair(4, "of the backup")})
    {
        SCOPED_TRACE(renaming);
        LaunchedRun run;
        ASSERT_TRUE(SaveFiles::Write(old));
        run.Disk->FailFolderSyncAt(run.Disk->CountOperations() + step);
        EXPECT_TRUE(SaveFiles::Write(newer));
        EXPECT_EQ(StoredRecord(*run.Disk, save), newer);
        EXPECT_EQ(StoredRecord(*run.Disk, "/data/backup.json"), old);
        EXPECT_FALSE(run.Disk->Exists("/data/saveTemp.json"));
        run.Disk->FailFolderSyncAt(run.Disk->CountOperations() + step);
        EXPECT_TRUE(SaveFiles::Write(old));
        EXPECT_EQ(run.CountLogged("may not last a power cut"), 1);
    }

    LaunchedRun run;
    ASSERT_TRUE(SaveFiles::Write(old));
    run.Disk->SetReadable(save, false);
    run.Disk->FailFolderSyncAt(run.Disk->CountOperations());
    EXPECT_EQ(SaveFiles::Read(), std::nullopt);
    EXPECT_TRUE(run.Logged("save.json is kept as save.aside-1.json"));
    EXPECT_FALSE(run.Logged("stays where it is"));
}

// Another folder may have the data folder's name for a moment, at any one look of a save: what the game could not read
// of its own then is no damage, nothing of the player's is set aside, and the save made once the folder is steady
// again holds the newest game.
TEST(DiskFaults, AFolderThatIsNotHeldForAMomentSetsNothingOfThePlayersAside)
{
    struct MomentaryHold final : Engine::IFolderHold
    {
        bool HoldsWhatHasTheName() override { return !away && ++looks != notHeldAt; }
        Engine::Descriptor OpenFolderHeld() override
        {
            return Engine::Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
        bool HoldAgain() override { return true; }
        Engine::Path folder;
        int notHeldAt = 0;
        int looks = 0;
        bool away = false;
    };
    const QTemporaryDir scratch;
    MomentaryHold hold;
    hold.folder = Engine::Path(scratch.path().toStdString());
    TestRun run;
    run.DiskFolder = hold.folder;
    run.FolderHold = &hold;
    run.Launch();
    const Data newest{.wasSaved = true, .startingPlayer = 3};
    ASSERT_TRUE(SaveFiles::Write(newest));
    for (int look = 1; look <= 12; ++look)
    {
        hold.notHeldAt = look;
        hold.looks = 0;
        SaveFiles::Write({.wasSaved = true, .startingPlayer = look % 3});
    }
    hold.notHeldAt = 0;
    // A pause while the other folder has the name finds the save where it was, and owes nothing once the name is back.
    hold.away = true;
    SaveFiles::WriteAgainIfGone();
    hold.away = false;
    EXPECT_EQ(Engine::Unwritten().Summary(), std::nullopt);
    EXPECT_TRUE(SaveFiles::Write(newest));
    for (const auto& entry : std::filesystem::directory_iterator(hold.folder))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("aside"))) << "was set aside";
    EXPECT_EQ(StoredRecord(Engine::DiskFileSystem(), hold.folder / "save.json"), newest);
    EXPECT_THAT(StoredRecord(Engine::DiskFileSystem(), hold.folder / "backup.json"), testing::Optional(testing::_));
}

// The player hears once that play is not being saved, and play goes on. The next save that gets through holds the
// whole position, and a later failure in the same run is told again.
TEST(DiskFaults, AFullDiskIsToldOnceAndTheNextSaveThatGetsThroughHoldsTheWholePosition)
{
    NumberedRounds run;
    run.Start();
    for (int failure = 0; failure < 2; ++failure)
    {
        SCOPED_TRACE(failure);
        const std::string saved = run.SaveText();
        run.Disk->FailAt(run.Disk->CountOperations(), Forever);
        run.DrawAndDiscard();
        run.DrawAndDiscard();
        EXPECT_EQ(run.TakeMessages(), "CannotSave");
        EXPECT_EQ(run.SaveText(), saved);

        run.Disk->FailAt(0, 0);
        run.DrawAndDiscard();
        EXPECT_EQ(run.TakeMessages(), "");
    }
    run.ExpectPositionAfterRestart(false);
}

// What a quit could not write is lost, so the host must hear which files those were; once the disk has taken them, it
// hears of none.
TEST(DiskFaults, AQuitNamesWhatItCouldNotKeep)
{
    for (const bool roomAgain : {false, true})
    {
        SCOPED_TRACE(roomAgain ? "room again" : "a full disk");
        NumberedRounds run;
        run.Start();
        run.Disk->FailAt(run.Disk->CountOperations(), Forever);
        run.DrawAndDiscard();
        if (roomAgain)
            run.Disk->FailAt(0, 0);
        Engine::Runtime::Current().Quit();
        EXPECT_EQ(Engine::Unwritten().Summary(),
                  roomAgain ? std::nullopt
                            : std::optional<std::string>(
                                  "could not keep /data/preferences.json, /data/save.json: No space left on device"));
    }
}

// The player is told that the game will be saved as soon as it can be, and may well stop the app without another
// move once there is room again. Only the newest position is written, and then nothing more.
TEST(DiskFaults, APositionThatTheDiskRefusedIsSavedOnceItCanBeAtTheLatestOnQuit)
{
    using Engine::Runtime;
    const std::tuple<const char*, std::function<void(NumberedRounds&)>, bool> moments[] = {
        {"a while", [](NumberedRounds& run) { run.RunFor(Engine::WriteRetryPeriod); }, false},
        {"pause", [](NumberedRounds&) { Runtime::Current().SetPaused(true); }, false},
        {"focus loss", [](NumberedRounds&) { Runtime::Current().SetFocused(false); }, false},
        {"quit", {}, true},
    };
    for (const auto& [moment, stop, quits] : moments)
    {
        SCOPED_TRACE(moment);
        NumberedRounds run;
        run.Start();
        run.Disk->FailAt(run.Disk->CountOperations(), Forever);
        run.DrawAndDiscard();
        run.RunFor(Engine::WriteRetryPeriod);
        run.DrawAndDiscard();
        EXPECT_EQ(run.TakeMessages(), "CannotSave");

        run.Disk->FailAt(0, 0);
        if (stop)
        {
            stop(run);
            const int operations = run.Disk->CountOperations();
            run.RunFor(Engine::WriteRetryPeriod * 3);
            EXPECT_EQ(run.Disk->CountOperations(), operations) << "Writes go on after the save got through";
        }
        EXPECT_EQ(run.TakeMessages(), "");
        run.ExpectPositionAfterRestart(quits);
    }
}

} // namespace
