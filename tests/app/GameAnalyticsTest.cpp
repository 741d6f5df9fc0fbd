/*
 * Follows the analytics events of games and rounds from a fresh deal, through a second round and a
 * resumed position, to a won finish. Events are read from the recorded FirebaseAnalytics calls,
 * which pile up until they are forgotten, so each empty check also sets the baseline for the next
 * step.
 */
#include "game/flow/GameController.h"
#include "game/round/RoundScoreController.h"
#include "support/app/TableRun.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using testing::ElementsAre, testing::IsEmpty;
using Testing::TableRun;

/// The dashboards' view of the games and rounds.
std::vector<std::string> GameAndRoundEvents(const TableRun& run)
{
    std::vector<std::string> events = run.Calls("FirebaseAnalytics", "LogEvent");
    // The prefixes leave the name's quote open, so "zt_game" and "zt_game_start" both stay, while
    // an event of another family is dropped.
    std::erase_if(events, [](const std::string& event) {
        return !event.starts_with(R"(["zt_game)") && !event.starts_with(R"(["zt_round)");
    });
    return events;
}

TEST(GameAnalytics, OnlyTheFirstRoundOfAGameStartsAndAWonRoundSaysSoAfterItsFinish)
{
    TableRun run;
    ASSERT_TRUE(run.DealNewGame());
    EXPECT_THAT(GameAndRoundEvents(run),
                ElementsAre(R"(["zt_game",{"event":"start","score":0}])", R"(["zt_game_start"])",
                            R"(["zt_round",{"event":"start","score":0}])", R"(["zt_round_start"])"));

    // Without this the four start events of the first deal would still be listed, and the empty
    // check after the second round would fail.
    run.ForgetLogAndCalls();
    GameController::CreateNewRound(false);
    ASSERT_TRUE(run.RunUntilHumanPlays());
    EXPECT_THAT(GameAndRoundEvents(run), IsEmpty());

    TableRun::Position won{.hands = {{"5S|6D", "7C", "8C", "9C"}}, .hasDrawn = true};
    // One meld of seven kings and one of three queens.
    won.melds[TeamId::Us] = {"KH|KS|KD|KC|KH|KS|KD", "QH|QS|QD"};
    ASSERT_TRUE(run.Resume(won));
    EXPECT_THAT(GameAndRoundEvents(run), IsEmpty());
    RoundScoreController::Live().FinishRoundAndDisplayScore(TeamId::Us, false);
    ASSERT_TRUE(run.Settle());
    const std::vector<std::string> events = GameAndRoundEvents(run);
    // Asserted rather than expected, because the lines below index up to events[3].
    ASSERT_EQ(events.size(), 4u);
    // The match stops before the score's value, so a change in scoring leaves this test alone.
    EXPECT_THAT(events[0], testing::StartsWith(R"(["zt_round",{"event":"finish","score":)"));
    EXPECT_EQ(events[1], R"(["zt_round_finish"])");
    EXPECT_THAT(events[2], testing::StartsWith(R"(["zt_round",{"event":"win","score":)"));
    EXPECT_EQ(events[3], R"(["zt_round_win"])");
}

} // namespace
} // namespace Canasta
