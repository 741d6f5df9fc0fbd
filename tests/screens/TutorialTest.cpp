/*
 * Plays the tutorial by simulated taps, from a first launch to the finished canasta, and checks
 * its layout, its log and what it stores. Other tests tap out of turn, too fast or at different
 * places, and the tutorial has to end up at the same step or result. The last group repeats the
 * tutorial over a game in progress, where leaving has to bring that game back even when its files
 * are gone, unreadable or could not be written. These tests note the player's hand before the
 * repeat and compare it with the hand afterwards.
 */
#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/qt/DeviceWindow.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "game/save/Data.h"
#include "support/app/PlayerRun.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/tutorial/TutorialManager.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using enum TutorialState;
using Testing::PlayerRun;
using Testing::Ui;

// Several bans can rest on banners at once, so the tutorial's own is looked for by its reason; a
// ban for another reason does not count.
bool IsBannerBannedForTutorial()
{
    return std::ranges::count(Tessel::AdVisibilityBanManager::BansOn(Tessel::ZtAdType::Banner), "Tutorial is playing",
                              &Tessel::AdVisibilityBan::BanReason) > 0;
}

// Needs a message on the screen, as the result of the search is used without a check.
void ExpectMessageClearOfArrows(const Ui& screen)
{
    const QRectF message = Ui::AreaOf(*screen.Find("tutorialMessage"));
    for (const Renderer* picture : Testing::TutorialArrowPictures())
    {
        const Pose pose = picture->GetObject().GetWorldPose();
        const Rect box = picture->GetBounds();
        // The corners are taken in the picture's own space and carried through its world pose to
        // the screen, so that they can be compared with the message's area. The left top one comes
        // first, as QRectF expects.
        const QRectF area(Ui::PointOf(pose.Apply({box.x, box.Top()})), Ui::PointOf(pose.Apply({box.Right(), box.y})));
        EXPECT_FALSE(message.intersects(area)) << EnumName(PlayerRun::TutorialStep());
    }
}

// So that no word is left alone on the last line, the message is as narrow as its lines can be: a little narrower, and
// its words would take another.
void ExpectMessageNoWiderThanItsWords(const Ui& screen)
{
    const QQuickItem* words = screen.Find("messageWords");
    // A failed assertion leaves only this helper; the calling test goes on with its next step.
    ASSERT_TRUE(words);
    // A message of one line has no last line on which a word could be left alone.
    if (words->property("lineCount").toInt() < 2)
        return;
    QQmlComponent component(&DeviceWindow::Current()->GetQmlEngine());
    // A second text, never shown, is used for measuring, so the message itself is not disturbed.
    // Its wrapping and format have to match those of the message, or the two line counts could not
    // be compared.
    component.setData("import QtQuick\nText { wrapMode: Text.Wrap; textFormat: Text.StyledText }", QUrl());
    const std::unique_ptr<QObject> narrower(component.create());
    ASSERT_TRUE(narrower) << component.errorString().toStdString();
    narrower->setProperty("font", words->property("font"));
    narrower->setProperty("text", words->property("text"));
    // If the message has 3 lines at a width of 300, the copy must need at least 4 at 294. Should
    // it still fit in 3, the message was wider than its words required.
    narrower->setProperty("width", words->width() - 6);
    EXPECT_GT(narrower->property("lineCount").toInt(), words->property("lineCount").toInt())
        << EnumName(PlayerRun::TutorialStep());
}

struct TutorialOnDevice : testing::TestWithParam<std::string>
{
};

TEST_P(TutorialOnDevice, IsPlayedToACanastaByTapsAloneAndNeverComesBack)
{
    // The parameter becomes the base of the device profile, for example {"base": "phone"}.
    PlayerRun run(R"({"base": ")" + GetParam() + R"("})");
    run.FramesOnCard = 6;
    run.Launch();
    ASSERT_TRUE(run.RunUntilShows("tutorialMessage"));
    EXPECT_TRUE(IsBannerBannedForTutorial());
    EXPECT_FALSE(run.Screen.Shows("settingsButton"));

    // The steps are visited in the order of their numbers, because the tutorial only moves
    // forward. Each is given 300 ms before its message is measured.
    for (int number = 1; number <= static_cast<int>(finish); ++number)
        if (const TutorialState step{number}; step != AITurn1 && step != AITurn2)
        {
            ASSERT_TRUE(run.PlayTutorialUntil(step));
            run.RunFor(std::chrono::milliseconds(300));
            ExpectMessageClearOfArrows(run.Screen);
            ExpectMessageNoWiderThanItsWords(run.Screen);
            // The number is padded to two digits, so that the pictures sort in the order of the
            // steps.
            run.Screen.SaveScreenshot(fmt::format("tutorial-{}-{:02}", GetParam(), number));
        }

    // Seven cards of one rank make a canasta, and the slot on the table has to show it as one too.
    const Meld& nines = RoundController::Live().GetTeam(TeamId::Us).MeldsOnTable[Rank::Nine];
    EXPECT_EQ(nines.Count(), 7);
    EXPECT_TRUE(dynamic_cast<MeldSlotView&>(*nines.MeldSlotView).GetCanastaIndicator());
    EXPECT_EQ(run.CountLogged(" | TUTORIAL: "), 18);
    EXPECT_FALSE(run.Logged("TUTORIAL: Tutorial_")) << "A text is missing";
    EXPECT_FALSE(run.Logged(" | MESSAGE OK: "));
    // The tutorial's own round must not be saved as though it were the player's game.
    EXPECT_FALSE(Files().Exists(DataFolder() / "save.json"));

    // Completing the last step leads on to an ordinary game, with 11 cards in hand and the ban on
    // banners lifted.
    run.PlayTutorialStep();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(Prefs().GetInt("Tutorial"), 1);
    EXPECT_FALSE(IsBannerBannedForTutorial());
    EXPECT_EQ(run.Hand().size(), 11U);

    // A second launch with the same stored data has to go straight to the game.
    run.Launch();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_FALSE(Presentation::Tutorial().IsRunning());
}

// Names each case after its device, so a failure report says which one it was.
INSTANTIATE_TEST_SUITE_P(Devices, TutorialOnDevice, testing::Values("phone", "tablet"),
                         [](const auto& info) { return info.param; });

TEST(Tutorial, TapsThatAStepDoesNotAskForChangeNothing)
{
    PlayerRun run;
    run.Launch();
    for (const TutorialState step : {first_pickDeck, second_selectDiscard, third_pickDeck})
    {
        ASSERT_TRUE(run.PlayTutorialUntil(step));
        // The cards are tapped first: had one been selected, the taps on the meld area and the
        // pile could have played it.
        for (const CardView* card : run.Hand())
            run.Tap(*card);
        run.TapMeldArea();
        // The pile tapped is the one that the step does not ask for: the stock while a discard is
        // wanted, the discard pile while a card has to be drawn.
        step == second_selectDiscard ? run.TapStock() : run.TapDiscardPile();

        EXPECT_EQ(run.TutorialStep(), step);
        EXPECT_THAT(CardsController::Live().GetCurrentCardSelection(), testing::IsEmpty());
    }
}

TEST(Tutorial, EndsInACanastaWhateverTheSeedAndWhereverInTheAreaTheLastTapLands)
{
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
    {
        PlayerRun run;
        // Has to be set before the launch, which starts the game that uses it.
        run.Seed = seed;
        run.Launch();
        ASSERT_TRUE(run.PlayTutorialUntil(third_formCanasta));
        const PerRank<Meld>& melds = RoundController::Live().GetTeam(TeamId::Us).MeldsOnTable;
        // Odd seeds tap the meld of eights and even seeds that of nines. The nines must become the
        // canasta in both cases, since the whole area accepts the tap.
        run.Tap(*melds[seed % 2 ? Rank::Eight : Rank::Nine].Cards.back());
        ASSERT_TRUE(melds[Rank::Nine].IsCanasta()) << seed;
    }
}

TEST(Tutorial, AQuickPlayerCannotSelectTheTakenPileNorLeaveMessagesBehind)
{
    PlayerRun run;
    run.Launch();
    ASSERT_TRUE(run.PlayTutorialUntil(second_playMeld));
    run.PlayTutorialStep();
    // The jack is tapped at once, with no wait after the step before it, and only then is the game
    // allowed to settle.
    run.Tap(*BoardViewDeviceFitter::Live().GetHumanHand().GetCardsOfRank(Rank::Jack).front());
    ASSERT_TRUE(run.Settle());
    ASSERT_EQ(run.TutorialStep(), second_discard);
    EXPECT_EQ(TutorialManager::Live().GetObject().GetChildren().size(), 1U) << "Messages";

    // Every card in the hand is tapped before the discard pile, yet the card that lands there must
    // still be the jack which the step asked for.
    for (const CardView* card : run.Hand())
        run.Tap(*card);
    run.TapDiscardPile();
    EXPECT_EQ(CardsController::Live().GetTopOfDiscardPile()->GetRank(), Rank::Jack);
}

// A multiset ignores the order of the hand but keeps duplicates, which Canasta's two decks make
// possible: two cards named QS count as two.
std::multiset<std::string> SortedHand()
{
    std::multiset<std::string> names;
    for (const CardView* card : PlayerRun::Hand())
        names.insert(card->GetShortName());
    return names;
}

TEST(Tutorial, LeavingARepeatAtAnyStepResumesTheSavedGame)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    // Kept as text, so that the file can be compared character by character after each repeat.
    const std::string saved = Files().Read(DataFolder() / "save.json");
    const auto hand = SortedHand();

    for (const TutorialState step : {opening, first_discard})
    {
        Scenes().Create<RepeatTutorialScript>("Repeat");
        ASSERT_TRUE(run.PlayTutorialUntil(step));
        // The second case goes one step further, so that the tutorial is left in the middle of an
        // AI turn and not while it waits for the player.
        if (step == first_discard)
        {
            run.PlayTutorialStep();
            run.RunFor(std::chrono::milliseconds(1500));
            ASSERT_EQ(run.TutorialStep(), AITurn1);
        }
        run.Screen.Tap("exitTutorialButton");
        EXPECT_EQ(Files().Read(DataFolder() / "save.json"), saved);

        ASSERT_TRUE(run.RunUntilHumanPlays());
        EXPECT_FALSE(Presentation::Tutorial().IsRunning());
        EXPECT_EQ(SortedHand(), hand);
    }
}

// What the disk holds by the end of a repeat is not read: the player's game comes back as the run holds it, and a
// folder that has lost it has it written back by the quit.
TEST(Tutorial, LeavingARepeatResumesTheSavedGameWhateverBecameOfItsFiles)
{
    const Path save = "/data/save.json";
    // Each case changes the disk in the middle of a repeat, when the player's game is not on the
    // table and its file seems to be the only copy.
    const std::pair<const char*, std::function<void(MemoryFileSystem&)>> cases[] = {
        {"removed with its folder",
         [&](MemoryFileSystem& disk) {
             for (const Path& folder : {Path("/data"), Path("/data/device")})
                 for (const Path& file : disk.List(folder))
                     disk.Remove(file);
         }},
        {"unreadable", [&](MemoryFileSystem& disk) { disk.SetReadable(save, false); }},
        {"one without a game in its place", [&](MemoryFileSystem& disk) { disk.Replace(save, Data().ToText()); }},
    };
    for (const auto& [change, make] : cases)
    {
        SCOPED_TRACE(change);
        PlayerRun run;
        ASSERT_TRUE(run.LaunchIntoGame());
        // A turn is played so that the game to be resumed has moved on from its first deal.
        run.PlayTurn();
        ASSERT_TRUE(run.RunUntilHumanPlays());
        const std::string saved = Files().Read(save);
        const auto hand = SortedHand();

        Scenes().Create<RepeatTutorialScript>("Repeat");
        ASSERT_TRUE(run.PlayTutorialUntil(opening));
        make(*run.Disk);
        run.Screen.Tap("exitTutorialButton");
        ASSERT_TRUE(run.RunUntilHumanPlays());
        EXPECT_EQ(SortedHand(), hand);
        // Nothing may be set aside as a damaged save, since the files are not what the game is
        // resumed from.
        EXPECT_FALSE(run.Disk->Exists("/data/save.aside-1.json"));
        run.Quit();
        // The name is a plain character pointer, so it is compared as a string_view, by its text
        // and not by its address.
        if (change == std::string_view("removed with its folder"))
        {
            EXPECT_EQ(run.Disk->Read(save), saved);
        }
    }
}

// A run that begins with a repeat left unfinished reads the player's game at its start, before the tutorial's end.
TEST(Tutorial, ARunThatBeginsWithTheTutorialResumesTheGameThatItsStartFound)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    const auto hand = SortedHand();
    Scenes().Create<RepeatTutorialScript>("Repeat");
    ASSERT_TRUE(run.PlayTutorialUntil(opening));
    run.Quit();

    // This launch begins in the tutorial again, because the repeat was not finished before the
    // quit.
    run.Launch();
    ASSERT_TRUE(run.PlayTutorialUntil(opening));
    // Both the save and its backup go, so the hand can only come from what was read when this run
    // started.
    run.Disk->Remove("/data/save.json");
    run.Disk->Remove("/data/backup.json");
    run.Screen.Tap("exitTutorialButton");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(SortedHand(), hand);
}

// On a full disk the newest position waits to be written, and it is still the player's game after a repeat.
TEST(Tutorial, LeavingARepeatOnAFullDiskResumesTheNewestPosition)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    // Failures begin at the operation that comes next and last for a million more, which covers
    // all writing until they are switched off below.
    run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000);
    run.PlayTurn();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    const auto hand = SortedHand();

    Scenes().Create<RepeatTutorialScript>("Repeat");
    ASSERT_TRUE(run.PlayTutorialUntil(opening));
    run.Screen.Tap("exitTutorialButton");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(SortedHand(), hand);

    // A count of zero ends the failures, so the quit can write the position that was waiting. The
    // launch after it shows that the position did reach the disk.
    run.Disk->FailAt(0, 0);
    run.Quit();
    ASSERT_TRUE(run.LaunchIntoGame());
    EXPECT_EQ(SortedHand(), hand);
}

} // namespace
} // namespace Canasta
