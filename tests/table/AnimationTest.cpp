/*
 * Runs card moves and a flickering border frame by frame and checks which request wins when two
 * collide. The fixture resumes a small position and takes the animator of the human's first card,
 * whose local position then tells which move had its way. The flicker test needs no cards, only a
 * launched run and a border of its own.
 */
#include "game/players/HumanController.h"
#include "support/app/TableRun.h"
#include "table/cards/CardSprite.h"
#include "table/effects/Furniture.h"

#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;

struct Animator : testing::Test
{
    Testing::TableRun run;
    Handle<CardAnimator> animator;

    void SetUp() override
    {
        ASSERT_TRUE(run.Resume({.hands{"7H|KD", "4D", "4S", "6D"}}));
        animator = &SpriteOf(*CardsController::Live().GetHumanController()->CardsInHand.front()).Animator();
    }

    Vec2 Position() const { return animator->GetObject().GetLocalPose().position; }
};

TEST_F(Animator, ANewMoveReplacesTheOldOneAndReleasesWhoeverWaitsForIt)
{
    bool completed = false;
    const RoutineHandle waiting = StartRoutine(
        *animator, animator->AnimateSimple({{1, 1}}, {.onComplete = [&] { completed = true; }}, true, false));
    run.Step(3);
    animator->AnimateSimpleWithoutRoutine({{2, 2}});
    run.Step();
    // The replaced routine has ended, yet its onComplete never runs, not even a second later.
    EXPECT_FALSE(waiting.IsRunning());

    run.RunFor(1s);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Position(), (Vec2{2, 2}));
}

TEST_F(Animator, AMoveThatMustConcludeDropsTheNextStepWiseOne)
{
    // The last argument is true here and false for the next move, so the card ends at {1, 1}.
    StartRoutine(*animator, animator->AnimateFlipping({{1, 1}}, {}, false, true));
    StartRoutine(*animator, animator->AnimateSimple({{2, 2}}, {}, true, false));
    run.RunFor(1s);
    EXPECT_EQ(Position(), (Vec2{1, 1}));
}

TEST(Flicker, ShowsWhenSwitchedOnDuringEitherFadeAndThenRests)
{
    Testing::LaunchedRun run;
    FlickerAnimation& flicker = Furniture::AddFlickeringBorder(Scenes().CreateObject("Pile"), {1, 1});
    const Renderer& border = *flicker.GetObject().Get<Renderer>();
    for (const auto& [on, time] : {std::pair<bool, Duration>{true, 0.2s}, {true, 1.0s}, {false, 0.2s}, {true, 2.0s}})
    {
        flicker.Toggle(on);
        run.RunFor(time);
        EXPECT_TRUE(border.IsVisible());
    }

    flicker.Toggle(false);
    run.RunFor(0.6s);
    // The fade is over by now, and an unchanged revision shows that a border at rest leaves the
    // scene alone.
    const auto revision = Scenes().Revision();
    run.RunFor(1s);
    EXPECT_FALSE(border.IsVisible());
    EXPECT_EQ(Scenes().Revision(), revision);
}

} // namespace
} // namespace Canasta
