/*
 * Logs two rounds of AI decisions and checks that the panel opens on the newer round, switches to
 * the older one, and keeps the time scale at 0 until it is closed.
 */
#include "screens/debug/LogAIPanel.h"

#include "engine/scene/World.h"
#include "game/debug/LogAI.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace
{

using namespace Canasta;

TEST(LogAIPanel, ShowsEitherRoundAndStopsTheGameWhileItIsOpen)
{
    Testing::TestRun run(R"({"base": "phone"})");
    run.WithWindow = true;
    run.Launch();
    Testing::Ui ui(run);
    // Each pass is a whole round holding one decision, so the second text belongs to round 2.
    for (const char* decision : {"Discard pile blocked", "Buying from Stock: 7H"})
    {
        LogAI::RoundHasStarted();
        LogAI::Log(decision, LogTypeAI::ShouldBuyDiscard, Seat::Left);
        LogAI::TrickHasFinished();
    }

    Engine::Scenes().Create<LogAIPanel>("LogAIPanel").GetMenu().EnablePanel();
    run.Step(2);
    ui.SaveScreenshot("ai-log");
    EXPECT_TRUE(ui.ShowsText("Buying from Stock: 7H") && ui.ShowsText("round 2"));
    EXPECT_EQ(Engine::Time().Scale, 0);

    ui.Tap("aiLogToggleRound");
    EXPECT_TRUE(ui.ShowsText("round 1") && ui.ShowsText("Current Round"));
    ui.Tap("closeButton");
    EXPECT_FALSE(ui.Shows("aiLogLines"));
    EXPECT_EQ(Engine::Time().Scale, 1);
}

} // namespace
