/*
 * Plays the game's screens by taps, as a player would, and checks what the table, its boards and
 * its panels show. A test resumes a prepared position or launches a new game, then steps frames
 * until a named item shows, the screen settles or the human's turn comes, and reads texts and
 * areas from the item tree. Presentation is where a test puts its own interstitials in place of
 * the real ones or raises a message directly. Time's scale tells whether the game is stopped, and
 * the size of the hand whether a game went on or was dealt anew.
 */
#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/PreferenceStore.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/StoredKeys.h"
#include "screens/boards/ScoreGauge.h"
#include "screens/choices/PlayerChoicePopup.h"
#include "screens/choices/SettingsPanel.h"
#include "screens/hud/BottomHud.h"
#include "support/app/PlayerRun.h"

#include <QQuickItem>
#include <gmock/gmock.h>

#include <functional>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using Moment = Tessel::InterstitialShowEvent;
using testing::ElementsAre;
using Testing::PlayerRun;
using Testing::Ui;

/// Takes the ads' place, and notes the moments that are offered.
struct Interstitials : Object, IInterstitials
{
    // Connecting here puts the object in place as soon as it is declared, so tests declare it
    // after the game has been launched or resumed.
    Interstitials() { Presentation::Connect<IInterstitials>(*this); }

    void Show(Moment moment, Action onClose) override
    {
        // The moment is noted before onClose runs, so the order stays right even if closing leads
        // straight to the next offer. Closing at once lets the game go on without an ad to wait
        // for.
        moments.push_back(moment);
        onClose();
    }

    std::vector<Moment> moments;
};

std::string TextOf(const PlayerRun& run, const std::string& name)
{
    const QQuickItem* item = run.Screen.Find(name);
    // A missing item gives a text that no expectation matches, so the comparison fails legibly
    // instead of following a null pointer.
    return item ? item->property("text").toString().toStdString() : "(not shown)";
}

QRectF AreaOf(const PlayerRun& run, const std::string& name)
{
    const QQuickItem* item = run.Screen.Find(name);
    // The failure is recorded here because an empty area intersects nothing, and a check for
    // overlap would pass on an item that is not there.
    EXPECT_TRUE(item) << name;
    return item ? Ui::AreaOf(*item) : QRectF();
}

// The King, the last card of OneDiscardFromGoingOut, goes onto the pile.
bool DiscardTheLastCard(PlayerRun& run)
{
    run.Select(Rank::King);
    run.TapDiscardPile();
    return run.RunUntilShows("roundBoard");
}

bool HoldsNewGameBan()
{
    return std::ranges::count(Tessel::AdVisibilityBanManager::BansOn(Tessel::ZtAdType::Banner), "On New Game",
                              &Tessel::AdVisibilityBan::BanReason) > 0;
}

// The player holds seven cards and has drawn, so a turn can be played at once. The four Kings are
// worth 40 points as a meld, 10 short of the minimum of 50, which is what gets the discard after
// them refused.
const PlayerRun::Position Opening{.hands = {{"KH|KS|KD|KC|7H|5S|4D", "6D", "6S", "6H"}}, .hasDrawn = true};

TEST(GameScreen, ARefusedPlaySaysWhyUntilAnyTapAndUndoTakesAMeldBack)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    // The first pass takes the meld back, and all seven cards are in the hand again. The second
    // leaves the four Kings on the table, so three cards remain for the discard that is refused
    // below.
    for (const bool undo : {true, false})
    {
        EXPECT_FALSE(run.Screen.Shows("undoButton"));
        run.Select(Rank::King);
        run.TapMeldArea();
        ASSERT_TRUE(run.RunUntilShows("undoButton"));
        run.Screen.SaveScreenshot("undo");
        if (undo)
            run.Press("undoButton");
        EXPECT_EQ(run.Hand().size(), undo ? 7U : 3U);
    }
    run.Select(Rank::Four);
    run.TapDiscardPile();
    ASSERT_TRUE(run.RunUntilShows("ruleMessage"));
    run.Screen.SaveScreenshot("rule-message");
    EXPECT_TRUE(run.Logged("Bottom (HumanController) | MESSAGE OK: Your melds are worth 40 points, but you need 50"));
    const QRectF usualPlace = AreaOf(run, "ruleMessage");

    // The tap begins to close the message, and the next one comes before it has gone.
    run.Select(Rank::Five);
    // This raises the same message again while the old one is still closing. It has to end up in
    // its usual place, not wherever the closing had moved it.
    Presentation::Refuse(MessageOK::StartingMinimum, 40, 50);
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(AreaOf(run, "ruleMessage"), usualPlace);

    run.Screen.Tap(usualPlace.center());
    ASSERT_TRUE(run.Settle());
    EXPECT_FALSE(run.Screen.Shows("ruleMessage"));

    // Without a dictionary the message falls back to a text of its own, with both numbers still
    // filled in.
    Tessel::LocalizationController::CurrentLanguageDictionary() = nullptr;
    Presentation::Refuse(MessageOK::StartingMinimum, 40, 50);
    EXPECT_TRUE(run.Screen.ShowsText("Play value of 40 did not reach the starting minimum of 50"));
}

TEST(GameScreen, ThePartnersQuestionStopsTheGameAndBlocksTheTopBar)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    for (const bool yes : {true, false})
    {
        // Empty until a button is tapped, so a question that was never answered is not mistaken
        // for a No.
        std::optional<bool> answer;
        Presentation::Popups().DisplayMessageYesOrNo(MessageYesNo::CanGoOut, [&](auto given) { answer = given; });
        run.Screen.Tap("newGameButton");
        run.Screen.SaveScreenshot("partner-asks");
        EXPECT_FALSE(run.Screen.Shows("newGamePanel"));
        EXPECT_EQ(Time().Scale, 0);

        run.Screen.Tap(yes ? "answerYes" : "answerNo");
        EXPECT_EQ(answer, yes);
        EXPECT_EQ(Time().Scale, 1);
    }
}

// A save can fail on anybody's turn, and the player hears of it then, once, while the computers play on.
TEST(GameScreen, AGameThatCannotBeSavedIsToldOnceWhoeverPlays)
{
    constexpr std::string_view Told = "(AIController) | MESSAGE OK: Your game cannot be saved right now.";
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    run.Select(Rank::Four);
    run.TapDiscardPile();
    // The disk may fail only after the turn has passed on, so that the save that fails belongs to
    // a computer player, as the expected log line says.
    ASSERT_TRUE(run.RunUntil([] { return !RoundController::IsCurrentPlayerHuman(); }));
    // Failures start at the number of operations done so far, so everything saved up to here is
    // intact.
    run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000);
    ASSERT_TRUE(run.RunUntilShows("ruleMessage"));
    run.Screen.SaveScreenshot("cannot-save");
    EXPECT_TRUE(run.Logged(Told));

    ASSERT_TRUE(run.RunUntilHumanPlays());
    run.PlayTurn();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    // More turns have been played on the failing disk by now, and the message still stands in the
    // log once.
    EXPECT_EQ(run.CountLogged("MESSAGE OK: Your game cannot be saved"), 1);
}

// The first save of a new game comes before the table can show anything, and the player hears of it once it can.
TEST(GameScreen, ADiskThatIsFullFromTheStartIsToldOnceTheTableIsUp)
{
    PlayerRun run;
    // The disk begins to fail inside the launch, ahead of the new game's first save. After the
    // launch it would be too late for this case.
    ASSERT_TRUE(run.LaunchIntoGame([&run] { run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000); }));
    ASSERT_TRUE(run.RunUntilShows("ruleMessage"));
    run.PlayTurn();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(run.CountLogged("MESSAGE OK: Your game cannot be saved"), 1);
}

// The warning comes as the round ends, and the board that the end brings up leaves it in sight.
TEST(GameScreen, AGameThatCannotBeSavedAsTheRoundEndsIsToldOverTheBoard)
{
    for (const auto& [name, profile] : {std::pair{"phone", Testing::Phone}, {"tablet", Testing::Tablet}})
    {
        // Names the device in every failure below, since both passes run the same lines.
        SCOPED_TRACE(name);
        PlayerRun run(profile);
        ASSERT_TRUE(run.Resume(PlayerRun::OneDiscardFromGoingOut()));
        run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000);
        ASSERT_TRUE(DiscardTheLastCard(run));
        run.Screen.SaveScreenshot(fmt::format("cannot-save-over-board-{}", name));
        EXPECT_TRUE(run.Screen.IsDrawnOver("ruleMessage", "roundBoard"));

        // Any tap puts it away, and the board is there as ever.
        run.Screen.Tap(AreaOf(run, "ruleMessage").center());
        ASSERT_TRUE(run.Settle());
        EXPECT_FALSE(run.Screen.Shows("ruleMessage"));
        EXPECT_TRUE(run.Screen.Shows("roundBoardNext"));
    }
}

// The widest totals that a file may hold still leave the way to the target in sight beside them.
TEST(GameScreen, TheRoundsBoardShowsTheWidestTotalsClearOfTheTarget)
{
    for (const auto& [name, profile] : {std::pair{"phone", Testing::Phone}, {"tablet", Testing::Tablet}})
    {
        SCOPED_TRACE(name);
        PlayerRun run(profile);
        // The totals are written over the prepared position, so the round that ends here is added
        // to them.
        ASSERT_TRUE(run.Resume(PlayerRun::OneDiscardFromGoingOut(), [] {
            Prefs().SetInt("US", -1'000'000);
            Prefs().SetInt("THEM", -1'000'000);
        }));
        ASSERT_TRUE(DiscardTheLastCard(run));
        ASSERT_TRUE(run.Settle());
        run.Screen.SaveScreenshot(fmt::format("widest-totals-{}", name));
        for (const std::string side : {"0", "1"})
        {
            // The round's points move the total, so its width may change: 500 points gained turn
            // -1000000 into -999500, which has six digits, while a loss keeps seven.
            EXPECT_THAT(TextOf(run, "gameTotal" + side), testing::MatchesRegex("-[0-9]{6,7}"));
            EXPECT_FALSE(AreaOf(run, "gameTotal" + side).intersects(AreaOf(run, "gameTarget" + side))) << side;
        }
    }
}

TEST(GameScreen, AWholeGameIsPlayedByTapsThroughItsBoardsToANewGame)
{
    PlayerRun run;
    // Or the system would ask for that permission over the seventh board.
    run.Profile.notifications = Platform::DeviceProfile::NotificationSetting::Granted;
    // Longer frames bring a whole game to its end in fewer steps.
    run.FrameLength = 100ms;
    std::vector<RoundResult> rounds;
    ASSERT_TRUE(run.LaunchIntoGame());
    Interstitials ads;
    GameEvents::Current().OnRoundScored.Subscribe(ads, [&](const RoundResult& round) { rounds.push_back(round); });

    while (rounds.empty() || rounds.back().Status == GameStatus::ongoing)
    {
        ASSERT_TRUE(run.PlayRound());
        // Ends the test if the game's status never leaves ongoing, which would otherwise keep this
        // loop running.
        ASSERT_LT(rounds.size(), 40U);
        const RoundResult& round = rounds.back();
        // While the round's board is up, the bar at the top still shows the total from before the
        // round, and the board shows the new one.
        EXPECT_EQ(TextOf(run, "hudPointsThem"), std::to_string(round.OldGameScores[TeamId::Them]));
        EXPECT_EQ(TextOf(run, "gameTotal1"), std::to_string(round.GameScores[TeamId::Them]));
        EXPECT_TRUE(run.Screen.ShowsText(fmt::format("Round {}", rounds.size())));
        // Cleared for each round, so that after the loop the list holds the moments of the last
        // round and of the game's end alone.
        ads.moments.clear();
        run.Press("roundBoardNext");
        run.RunFor(1s);
        EXPECT_EQ(ads.moments.at(0), Moment::EndRoundAfterResults);
    }

    ASSERT_TRUE(run.RunUntilShows("gameBoard"));
    run.Screen.SaveScreenshot("game-board-played");
    // The game's board has one row for each round played, and no row beyond the last.
    EXPECT_TRUE(run.Screen.Shows(fmt::format("pastRound{}", rounds.size())));
    EXPECT_FALSE(run.Screen.Shows(fmt::format("pastRound{}", rounds.size() + 1)));
    run.Press("gameBoardNext");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_THAT(ads.moments,
                ElementsAre(Moment::EndRoundAfterResults, Moment::EndGameBeforeResults, Moment::EndGameAfterResults));
    // Both totals are joined into one text, so 00 means that each side starts again from 0.
    EXPECT_EQ(TextOf(run, "hudPointsUs") + TextOf(run, "hudPointsThem"), "00");
}

// The number is the game's, from its stored rounds: a restart in the second round does not make it the first.
TEST(GameScreen, TheRoundsBoardNumbersARoundOfAResumedGameAsTheGamesBoardDoes)
{
    for (const auto& [name, profile] : {std::pair{"phone", Testing::Phone}, {"tablet", Testing::Tablet}})
    {
        SCOPED_TRACE(name);
        PlayerRun run(profile);
        // One round is already stored when the game resumes, so the one finished here is the
        // second. With 4600 points behind it, it also ends the game, which brings up the game's
        // board to compare with.
        ASSERT_TRUE(run.Resume(PlayerRun::OneDiscardFromGoingOut(), [] {
            GamePersistence::SaveUncountedRound({4600, 385});
            GamePersistence::CountRound({4600, 385}, {4600, 385});
        }));
        ASSERT_TRUE(DiscardTheLastCard(run));
        EXPECT_TRUE(run.Screen.ShowsText("Round 2"));
        EXPECT_FALSE(run.Screen.ShowsText("Round 1"));

        run.Press("roundBoardNext");
        ASSERT_TRUE(run.RunUntilShows("gameBoard"));
        EXPECT_TRUE(run.Screen.Shows("pastRound2"));
        EXPECT_FALSE(run.Screen.Shows("pastRound3"));
    }
}

TEST(GameScreen, TheGameBoardNamesTheOutcomeAndOnlyAWinSoundsLikeOne)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    const std::vector<ScorePair> past{{{1240, 385}}, {{-150, 1620}}, {{900, 900}}, {{1710, 640}}, {{1400, 455}}};
    // The player's side comes first in each pair: 5100 against 5200 is lost, against 5100 a draw,
    // and against 4000 won. A draw plays the same sound as a loss. The apostrophe in the draw's
    // title is the typographic one and has to match exactly.
    const std::tuple<ScorePair, std::string, std::string> cases[] = {{{{5100, 5200}}, "Game lost", "lose"},
                                                                     {{{5100, 5100}}, "It’s a draw", "lose"},
                                                                     {{{5100, 4000}}, "You win!", "win"}};
    for (const auto& [scores, title, sound] : cases)
    {
        // The board is opened directly with made-up scores, so no game has to be played for each
        // outcome.
        Presentation::GameScoreBoard().EnablePanel({.GameScores = scores, .PastScores = past});
        ASSERT_TRUE(run.Settle());
        EXPECT_EQ(TextOf(run, "boardTitle"), title);
        EXPECT_EQ(run.Speaker->Played.back().clip, "sounds/" + sound + ".wav");
    }
    run.Screen.SaveScreenshot("game-board");
}

TEST(ScoreGauge, RoundsHalvesToTheEvenNumberAndKeepsItsBarInBounds)
{
    const Testing::LaunchedRun run;
    // Each case gives the value, the points shown and the fill. A half goes to the even neighbour,
    // so 2.5 gives 2 and 3.5 gives 4. The fill is the value divided by 5000, as 2.5 / 5000 =
    // 0.0005, and is held between 0 and 1: -120 gives 0 and 6000 gives 1, though their points are
    // shown unchanged.
    const std::tuple<float, int, float> cases[] = {
        {2.5f, 2, 0.0005f}, {3.5f, 4, 0.0007f}, {-120, -120, 0}, {6000, 6000, 1}};
    for (ScoreGauge gauge; const auto& [value, points, fill] : cases)
    {
        gauge.UpdateFillAnimation(value);
        EXPECT_EQ(gauge.GetPoints(), points);
        EXPECT_FLOAT_EQ(gauge.GetFill(), fill);
    }
}

TEST(GameScreen, TheNewGamePanelHoldsTheBannerAndTheTopBarUntilItIsAnswered)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    Interstitials ads;
    run.Press("newGameButton");
    EXPECT_TRUE(HoldsNewGameBan());
    EXPECT_EQ(Time().Scale, 0);
    // Back counts as a No: the ban on the banner is lifted, and the seven cards show that the old
    // game goes on.
    run.Screen.PressBack();
    ASSERT_TRUE(run.Settle());
    EXPECT_FALSE(HoldsNewGameBan());
    EXPECT_EQ(run.Hand().size(), 7U);

    run.Press("newGameButton");
    run.Press("newGameYes");
    // The new round's controller exists before its cards are dealt, and in between the button has
    // to be disabled. It is enabled again by the time the human plays.
    ASSERT_TRUE(run.RunUntil([] { return RoundController::Instance() != nullptr; }));
    EXPECT_FALSE(run.Screen.Find("newGameButton")->isEnabled()) << "The deal is under way";
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_TRUE(run.Screen.Find("newGameButton")->isEnabled());
    EXPECT_FALSE(HoldsNewGameBan());
    // One moment in all: the panel that Back closed offered none.
    EXPECT_THAT(ads.moments, ElementsAre(Moment::NewGame));
    EXPECT_EQ(run.Hand().size(), 11U);
}

TEST(GameScreen, TheRectangleGoesWhenTheNewGamesInterstitialClosesLongAfterThePanel)
{
    // Keeps onClose instead of calling it, so the interstitial stays open until the test closes
    // it. It is declared before the run and so outlives it, and is therefore connected by hand
    // once the game is up.
    struct OpenInterstitial : Object, IInterstitials
    {
        void Show(Moment, Action onClose) override { close = std::move(onClose); }
        Action close;
    } interstitial;

    PlayerRun run(R"({"base": "qa"})");
    ASSERT_TRUE(run.Resume(Opening));
    Presentation::Connect<IInterstitials>(interstitial);
    run.RunFor(10s);
    run.Press("newGameButton");
    run.Press("newGameYes");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    // The panel has gone and the new game has reached the human's turn, but the rectangle stays
    // for as long as the interstitial is open.
    ASSERT_TRUE(run.Screen.Shows("rectangleAd"));

    interstitial.close();
    run.Step(2);
    EXPECT_FALSE(run.Screen.Shows("rectangleAd"));
}

// One device for AdsOnDevice: the name labels its test and its screenshots, the profile sets up
// the run, and hasAds says whether a frame and a rectangle are expected.
struct DeviceCase
{
    std::string name;
    std::string profile;
    bool hasAds;

    // Has GoogleTest print the name where it reports the parameter, in place of the raw bytes.
    friend void PrintTo(const DeviceCase& device, std::ostream* out) { *out << device.name; }
};

struct AdsOnDevice : testing::TestWithParam<DeviceCase>
{
};

TEST_P(AdsOnDevice, TheRectangleFillsItsFrameAndNoAdCoversAButton)
{
    PlayerRun run(GetParam().profile);
    // The player's last card is a King, and the seven Nines below make a complete canasta, so
    // discarding it ends the round and brings up the board.
    PlayerRun::Position lastCard{
        .hands = {{"KH", "6D|AS", "6S", "6H|JD"}}, .redThrees = {{"3H", ""}}, .hasDrawn = true};
    lastCard.melds[TeamId::Us] = {"9H|9S|9D|9C|9H|9S|9D", "AH|AD|2C"};
    lastCard.melds[TeamId::Them] = {"QH|QS|QD"};
    ASSERT_TRUE(run.Resume(lastCard));
    const Interstitials none;
    run.RunFor(10s);

    // Checks one panel against the ads. A failed ASSERT in here leaves the lambda, not the test,
    // which goes on with its next step.
    const auto expectLayout = [&](const std::string& panel, const std::string& button) {
        ASSERT_TRUE(run.RunUntilShows(panel));
        run.Screen.SaveScreenshot(panel + "-" + GetParam().name);
        ASSERT_EQ(run.Screen.Shows("adFrame"), GetParam().hasAds);
        ASSERT_EQ(run.Screen.Shows("rectangleAd"), GetParam().hasAds);
        if (GetParam().hasAds)
        {
            // The two centres may lie less than 2 apart, horizontal and vertical distance added
            // up.
            EXPECT_LT((AreaOf(run, "adFrame").center() - AreaOf(run, "rectangleAd").center()).manhattanLength(), 2);
        }
        // An ad that is not shown is skipped before its area is asked for, as AreaOf records a
        // failure for a missing item.
        for (const char* ad : {"rectangleAd", "footerAd"})
            EXPECT_FALSE(run.Screen.Shows(ad) && AreaOf(run, ad).intersects(AreaOf(run, button))) << ad;
    };

    run.Press("newGameButton");
    expectLayout("newGamePanel", "newGameNo");
    run.Press("newGameNo");
    ASSERT_TRUE(run.Settle());
    EXPECT_FALSE(run.Screen.Shows("rectangleAd"));

    run.Select(Rank::King);
    run.TapDiscardPile();
    expectLayout("roundBoard", "roundBoardNext");
    // Peeking at the table hides the totals, but the button that leads on can still be pressed.
    run.Press("toggleVisibility");
    run.Screen.SaveScreenshot("roundBoard-peek-" + GetParam().name);
    EXPECT_FALSE(run.Screen.Shows("roundTotal"));
    run.Press("roundBoardNext");
    run.RunFor(1s);
    EXPECT_FALSE(run.Screen.Shows("rectangleAd"));
}

// The function at the end names each test after its device instead of its index, so the names have
// to differ and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Devices, AdsOnDevice,
                         testing::Values(DeviceCase{"phone", Testing::Phone, false},
                                         DeviceCase{"qa", R"({"base": "qa"})", true},
                                         DeviceCase{"tablet", R"({"ads": "fill", "language": "de"})", true}),
                         [](const auto& info) { return info.param.name; });

TEST(GameScreen, ALayoutAndANumberOfPlayersTakeEffectWithANewGame)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    PlayerChoicePopup::Create();
    run.Screen.SaveScreenshot("player-choice");
    run.Press("twoPlayers");
    // The choice is stored for later: the game under way still has four players.
    EXPECT_TRUE(GameController::Live().isFourPlayerMode);

    Scenes().Find<SettingsPanel>()->EnablePanel();
    run.Press("meldsDifferentHeightBigOffset");
    EXPECT_TRUE(run.Screen.Shows("restartRequired"));
    // Going back to the layout in force leaves nothing to apply, so the button has to disappear
    // again.
    run.Press("meldsSameHeight");
    EXPECT_FALSE(run.Screen.Shows("applyChanges"));
    run.Press("handCardHeight");
    run.Screen.SaveScreenshot("layout-panel");
    // Applying starts a new game, and with it the choice of two players made above takes effect as
    // well: the wood board and the single rival appear.
    run.Press("applyChanges");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    run.Screen.SaveScreenshot("wood-board");
    EXPECT_TRUE(Scenes().Find<BottomHud>()->IsWoodBoardShown());
    EXPECT_TRUE(run.Screen.ShowsText("Rival"));

    ASSERT_TRUE(run.LaunchIntoGame());
    EXPECT_FALSE(Scenes().Find<BottomHud>()->IsWoodBoardShown());
}

// A player who has chosen a layout and changes their mind taps Back where it was, and the game goes on.
TEST(GameScreen, ChoosingALayoutLeavesBackWhereItWasAndShowsApplyApartFromIt)
{
    for (const char* profile : {Testing::Phone, Testing::Tablet})
    {
        PlayerRun run(profile);
        ASSERT_TRUE(run.Resume(Opening));
        Scenes().Find<SettingsPanel>()->EnablePanel();
        run.RunFor(1s);
        // Both areas are measured before anything is chosen, a second after the panel was opened,
        // and compared exactly once the apply button has appeared.
        const QRectF back = AreaOf(run, "layoutBack");
        const QRectF row = AreaOf(run, "handCardHeight");
        ASSERT_FALSE(run.Screen.Shows("applyChanges"));

        run.Press("handCardHeight");
        ASSERT_TRUE(run.Screen.Shows("applyChanges"));
        EXPECT_EQ(AreaOf(run, "layoutBack"), back);
        EXPECT_EQ(AreaOf(run, "handCardHeight"), row);
        EXPECT_FALSE(AreaOf(run, "applyChanges").intersects(back));

        // Taps the place noted earlier, not wherever the button is now, as a finger already on its
        // way would.
        run.Screen.Tap(back.center());
        run.RunFor(1s);
        EXPECT_FALSE(run.Screen.Shows("layoutBack"));
        EXPECT_NE(Configs::Preferences().playerHandLayout, PlayerHandLayout::CardHeight);
        // A new game would have dealt eleven cards.
        EXPECT_EQ(run.Hand().size(), 7U) << "The game was replaced";
    }
}

// Back leaves the table as it was, so the panel opens again on the layouts that the table shows, whichever way it was
// left.
TEST(GameScreen, TheLayoutPanelOpensAgainOnTheLayoutsInForce)
{
    PlayerRun run;
    ASSERT_TRUE(run.Resume(Opening));
    // A row is named after its group and its layout, as in handCardHeight, so the preference in
    // force leads to the row that has to be marked.
    const auto chosen = [&](const std::string& row) { return run.Screen.Find(row)->property("chosen").toBool(); };
    // The two lambdas have different types, so both are wrapped in std::function to stand in one
    // list.
    for (const auto& leave :
         {std::function([&] { run.Press("layoutBack"); }), std::function([&] { run.Screen.PressBack(); })})
    {
        Scenes().Find<SettingsPanel>()->EnablePanel();
        run.RunFor(1s);
        run.Press("handCardHeight");
        run.Press("meldsDifferentHeightBigOffset");
        ASSERT_TRUE(run.Screen.Shows("applyChanges"));
        leave();
        run.RunFor(1s);

        Scenes().Find<SettingsPanel>()->EnablePanel();
        run.RunFor(1s);
        // The marks have to follow the preferences, not the two rows pressed before leaving.
        EXPECT_TRUE(chosen("hand" + EnumName(Configs::Preferences().playerHandLayout)));
        EXPECT_FALSE(chosen("handCardHeight"));
        EXPECT_TRUE(chosen("melds" + EnumName(Configs::Preferences().meldOnTableLayout)));
        EXPECT_FALSE(chosen("meldsDifferentHeightBigOffset"));
        EXPECT_FALSE(run.Screen.Shows("applyChanges"));
        // Closes the panel, so that the second way of leaving starts from the table as the first
        // did.
        run.Press("layoutBack");
        run.RunFor(1s);
    }
}

} // namespace
} // namespace Canasta
