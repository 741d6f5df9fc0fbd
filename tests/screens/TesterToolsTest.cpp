/*
 * Plays through the debug menu and the scenario reproducer as a tester would, by pressing their
 * buttons in a launched game, then reads the outcome from the live controllers. The reproducer is
 * first given texts that it must refuse, then a listed scenario with typed overrides, and is
 * cleared again before an ordinary deal. The debug menu raises the score and ends rounds while the
 * test runner keeps its totals.
 */
#include "engine/io/Resources.h"
#include "game/debug/TestRunner.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "screens/debug/CanastaDebugMenuPage.h"
#include "screens/debug/ScenarioReproducer.h"
#include "support/QaPage.h"
#include "support/app/PlayerRun.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using Testing::PlayerRun;
using Testing::QaPage;

TEST(ScenarioReproducer, RefusesWhatIsNoSavedGameAndStartsFromWhatIs)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    const Path folder = DataFolder() / "Known Buggy Scenarios";
    // With this extra file left in place, the folder would hold one more than the bundled list, so
    // equal sizes show that opening the page removes it.
    Files().Write(folder / "stale.json", "{}");
    QaPage::Open<CanastaDebugMenuPage>(run).Press("Open Scenario Reproducer");
    EXPECT_EQ(Files().List(folder).size(), Resources::List("BuggySaves").size());

    ScenarioReproducer& reproducer = ScenarioReproducer::Live();
    // In turn: no JSON at all, an array, an object without the field, a string where a boolean
    // belongs, and an object that lacks its closing brace.
    for (const char* text : {"save", "[]", "{}", R"({"wasSaved": "yes"})", R"({"wasSaved": true)"})
    {
        reproducer.EstablishSaveFile(text);
        EXPECT_FALSE(reproducer.HasLoadedScenario()) << text;
    }

    reproducer.SetSaveFile(QUrl::fromLocalFile((folder / "FrozenPileBeforeOpening.json").c_str()));
    // The refused text comes after the good file, so the hand of 6 further down also shows that a
    // refusal keeps the scenario already loaded.
    reproducer.EstablishSaveFile("{}");
    // The score "x" is not a number and must count as 0, which gives the pair 1200 and 0. The
    // stock entry has to end up as the last card of the pile.
    for (const auto& [field, text] :
         {std::pair{"reproducerScoreUs", "1200"}, {"reproducerScoreThem", "x"}, {"reproducerStock", "QS"}})
    {
        run.Screen.Tap(field);
        run.Screen.Type(text);
    }
    run.Screen.Tap("reproducerEasy");
    run.Screen.SaveScreenshot("reproducer");
    run.Screen.Tap("reproducerNewGame");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(run.Hand().size(), 6U);
    EXPECT_EQ(GameScoreController::GetCurrentScores(), (ScorePair{{1200, 0}}));
    EXPECT_EQ(GameController::Live().gameDifficulty, Difficulty::Easy);
    EXPECT_EQ(CardsController::Live().GetStockPileCards().back()->GetShortName(), "QS");

    // Without the clearing, the next game could start from the scenario again: a hand of 11 is an
    // ordinary deal, 6 was the scenario's.
    reproducer.Clear();
    GameController::CreateNewGame(false, false);
    run.Step();
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_EQ(run.Hand().size(), 11U);
}

TEST(CanastaDebugMenuPage, HidesTheBarAndEndsAGameWhichTheRunnerReports)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    QaPage page = QaPage::Open<CanastaDebugMenuPage>(run);
    page.Press("Toggle HUD");
    EXPECT_TRUE(run.Screen.Shows("auxSettingButton"));
    EXPECT_FALSE(run.Screen.Shows("settingsButton"));

    // Set before the round ends, because a running test type makes the game go on without waiting
    // at the round board.
    TestRunner::Live().test = TestRunner::TestType::Sequence;
    page.Press("Finish Round");
    run.RunFor(std::chrono::seconds(1));
    ASSERT_TRUE(run.RunUntilHumanPlays()) << "The runner skips the board";

    // Two presses add 6,000 points, enough for the status to name a winner before the round is
    // finished.
    page.Press("Increment US score by 3k");
    page.Press("Increment US score by 3k");
    EXPECT_EQ(GameScoreController::GetGameStatus(), GameStatus::teamUS);
    page.Press("Finish Round");
    page.Press("Finish Round");
    EXPECT_TRUE(run.RunUntilShows("roundBoard"));
    EXPECT_THAT(TestRunner::Live().debug, testing::StartsWith("R: 2\nG: 1\nF: 0\n \nWr1: 100.00\nWr2: 0.00"));
    // The same totals must reach the log exactly once; a second line would mean that one game was
    // reported twice.
    EXPECT_EQ(run.CountLogged("Hard vs Hard | Games: 1 Rounds: 2"), 1);
}

} // namespace
} // namespace Canasta
