/*
 * Checks routines, timers and tweens against a clock that the test moves by hand, in frames of a
 * sixtieth of a second. Each test starts work on an owner, steps the run and compares what was
 * left behind, mostly a string of letters that records which pieces of code ran and in which
 * order. The owner can be destroyed in the middle of a test, since work must end with it. The
 * later tests use the same fixture for tweens and for what the tweener says about the next change
 * due.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/Tween.h"
#include "engine/scene/PoseTweens.h"
#include "engine/scene/World.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

#include <set>

namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

struct Routines : testing::Test
{
    Testing::LaunchedRun run;
    // Optional so that a test can destroy it at a chosen moment with reset().
    std::optional<Object> host{std::in_place};
    std::string trace;

    // Writes one letter before the wait and one after it, so the trace shows when a wait began and
    // whether it ended.
    Routine Note(char before, Wait wait, char after)
    {
        trace += before;
        co_await wait;
        trace += after;
    }

    // Waits a frame before it fails, so the exception is thrown in a later step and has to travel
    // through the awaiting routine, not through the call that started it.
    Task<int> Twice(int value)
    {
        co_await NextFrame();
        if (value < 0)
            throw std::runtime_error("negative");
        co_return 2 * value;
    }

    Routine NoteTwice(int value) { trace += std::to_string(co_await Twice(value)); }

    // The action may stop this routine or destroy its host while it runs. The step under way still
    // goes on to its next wait, so 'a' is written, but 'b' must not be.
    Routine DoThenGoOn(Action action)
    {
        co_await NextFrame();
        action();
        trace += 'a';
        co_await Note('b', NextFrame(), 'c');
    }

    Routine Nothing() { co_return; }

    // Each awaited routine is finished at once. If each resumption stayed on the stack, 200,000 of
    // them would overflow it.
    Routine AwaitNothingOften()
    {
        for (int i = 0; i < 200'000; ++i)
            co_await Nothing();
        trace += '!';
    }
};

TEST_F(Routines, FirstStepRunsAtOnceAndWaitsEndInTheOrderOfTheFrame)
{
    StartRoutine(*host, Note('e', EndOfFrame(), 'E'));
    StartRoutine(*host, Note('n', NextFrame(), 'N'));
    StartRoutine(*host, Note('u', Until([] { return true; }), 'U'));
    StartRoutine(*host, Note('f', NextFixedStep(), 'F'));
    // The condition of 'u' already holds, so that routine goes on to 'U' without waiting for a
    // frame.
    EXPECT_EQ(trace, "enuUf");
    run.Step();
    EXPECT_EQ(trace, "enuUfNE");
    run.Step();
    // The first frame contained no fixed step, so 'F' comes only with the second.
    EXPECT_EQ(trace, "enuUfNEF");
}

TEST_F(Routines, GameTimeStandsStillInAPauseAndRealTimeDoesNot)
{
    StartRoutine(*host, Note('g', Seconds(0.5), 'G'));
    StartRoutine(*host, Note('r', RealTime(500ms), 'R'));
    Time().Scale = 0;
    // 29 frames are 0.483 s, just short of the half second; the 30th completes it. Game time
    // stands at zero throughout.
    run.Step(29);
    EXPECT_EQ(trace, "gr");
    run.Step();
    EXPECT_EQ(trace, "grR");
    Time().Scale = 2;
    // At double speed 15 frames make 15 * 2 / 60 = 0.5 s of game time.
    run.Step(15);
    EXPECT_EQ(trace, "grRG");
}

// The host runs no frames while the app is paused. What moves with the frames goes on from where it was, and a
// time-out, which counts real time, may fall due in the pause.
TEST_F(Routines, ThePausedAppIsInNoFramesTimeButInRealTime)
{
    StartRoutine(*host, Note('r', RealTime(2s), 'R'));
    StartRoutine(*host, Note('g', Seconds(0.2), 'G'));
    run.Step();
    Runtime::Current().SetPaused(true);
    run.Clock->Advance(5s);
    Runtime::Current().SetPaused(false);
    run.Step();
    // The five seconds of the pause count in the real time that has passed but not in the frame's
    // delta. So the time-out of 2 s is over, while the game wait has had only 2/60 of its 0.2 s.
    EXPECT_NEAR(Time().Delta(TimeKind::Real), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time().Delta(TimeKind::Game), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time().Now(TimeKind::Real), 5 + 2.0 / 60, 1e-6);
    EXPECT_EQ(trace, "rgR");
}

TEST_F(Routines, NestedRoutinesHandBackResultsAndFailures)
{
    const RoutineHandle good = StartRoutine(*host, NoteTwice(21));
    const RoutineHandle bad = StartRoutine(*host, NoteTwice(-1));
    EXPECT_TRUE(good.IsRunning());
    run.Step();
    EXPECT_EQ(trace, "42");
    EXPECT_FALSE(good.IsRunning() || bad.IsRunning());
    // The failed routine writes nothing to the trace; its exception ends up among the uncaught
    // ones.
    EXPECT_THAT(run.TakeUncaught(), ElementsAre(HasSubstr("negative")));
}

TEST_F(Routines, MayStopItselfOrLoseItsHostInTheMiddleOfAStep)
{
    // Declared first because the action refers to it. The action runs a frame later, when the
    // handle has been assigned.
    RoutineHandle self;
    self = StartRoutine(*host, DoThenGoOn([&] { self.Stop(); }));
    run.Step(3);
    StartRoutine(*host, DoThenGoOn([&] { host.reset(); }));
    run.Step(3);
    EXPECT_EQ(trace, "aa");
}

TEST_F(Routines, AwaitingManyFinishedRoutinesDoesNotGrowTheStack)
{
    StartRoutine(*host, AwaitNothingOften());
    EXPECT_EQ(trace, "!");
}

TEST_F(Routines, TimersRepeatUntilTheirOwnerGoes)
{
    Every(*host, 1s, [&] { trace += 't'; });
    run.RunFor(3s);
    host.reset();
    run.RunFor(3s);
    EXPECT_EQ(trace, "ttt");
}

using Tweens = Routines;

TEST_F(Tweens, SequencePlaysItsPartsFromWhereTheObjectThenIs)
{
    SceneObject& card = Scenes().CreateObject("card");
    const Tween sequence = Tween::Sequence(card)
                               .OnStart([&] { trace += 's'; })
                               .Append(MoveTo(card, {4, 0}, 0.5f).SetEase(Ease::Linear))
                               .AppendCallback([&] { trace += 'm'; })
                               .Append(MoveTo(card, {4, 2}, 0.5f).SetEase(Ease::Linear))
                               .OnComplete([&] { trace += 'e'; });
    run.RunFor(750ms);
    // After 0.75 s the first move is over and the second is half done. An x of 4 shows that the
    // second took its start when its turn came; from the original place, x would be 2.
    EXPECT_EQ(trace, "sm");
    EXPECT_EQ(card.GetLocalPose().position.x, 4);
    EXPECT_NEAR(card.GetLocalPose().position.y, 1, 1e-3);

    run.RunFor(250ms);
    EXPECT_EQ(trace, "sme");
    EXPECT_EQ(card.GetLocalPose().position, (Vec2{4, 2}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, KilledOrOrphanedTweenStopsWithoutCompleting)
{
    float killed = 0;
    float orphaned = 0;
    const Object other;
    const Tween tween =
        Tween(other, 1, [&](float t) { killed = t; }).SetEase(Ease::Linear).OnComplete([&] { trace += 'k'; });
    Tween(*host, 1, [&](float t) { orphaned = t; }).SetEase(Ease::Linear).OnComplete([&] { trace += 'o'; });
    run.RunFor(500ms);
    tween.Kill();
    host.reset();
    run.RunFor(1s);
    EXPECT_NEAR(killed, 0.5, 1e-3);
    EXPECT_NEAR(orphaned, 0.5, 1e-3);
    EXPECT_EQ(trace, "");
}

TEST_F(Tweens, YoyoComesBackAndRotationTakesTheShortWay)
{
    float value = 0;
    Tween(*host, 0.5f, [&](float t) { value = t; }).SetEase(Ease::Linear).SetLoops(2, true);
    // The first pass takes 0.5 s and the way back has had 0.4 of its 0.5 s, so the value is 1 -
    // 0.8 = 0.2.
    run.RunFor(900ms);
    EXPECT_NEAR(value, 0.2, 1e-3);
    run.RunFor(1s);
    EXPECT_EQ(value, 0);
    // From 350 to 10 the short way is 20 degrees through the full turn, whose middle is 0; the
    // long way would give 180.
    EXPECT_NEAR(Lerp(Rotation{.z = 350}, Rotation{.z = 10}, 0.5f).z, 0, 1e-3);
}

TEST_F(Tweens, SteppedTweenShowsOnlyItsStepsAndTellsWhenTheNextIsDue)
{
    const Tweener& tweens = PerRun<Tweener>();
    std::set<float> shown;
    float value = 0;
    double changedAt = 0;
    Tween(*host, 1,
          [&](float t) {
              // Compared before the new value is stored below, so this keeps the time of the last
              // real change.
              if (t != value)
                  changedAt = Time().Now();
              shown.insert(value = t);
          })
        .SetEase(Ease::Linear)
        .SetSteps(4);
    run.Step();
    // The first step is due when the progress reaches an eighth.
    const double start = Time().Now();
    const double until = tweens.UntilNextChange(1);
    EXPECT_NEAR(until, 0.125 - start, 0.002);
    // The argument is the longest wait of interest, and it is returned when nothing is due sooner.
    EXPECT_EQ(tweens.UntilNextChange(0.05), 0.05);
    run.RunFor(200ms);
    EXPECT_NEAR(changedAt, start + until, 1.0 / 60);

    // Its end is due too, for what completes with it.
    run.RunFor(700ms);
    // At about 0.92 s the last step, due at 0.875, is already shown, so only the end at 1 s
    // remains.
    EXPECT_NEAR(tweens.UntilNextChange(1), 1 - Time().Now(), 0.002);
    run.RunFor(200ms);
    EXPECT_THAT(shown, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));

    for (const float scale : {0.5f, 0.0f})
    {
        Time().Scale = scale;
        const Tween slow = Tween(*host, 1, [](float) {}).SetEase(Ease::Linear).SetSteps(4);
        run.Step();
        // The answer is in real seconds: at half speed the remaining 0.117 s of game time take
        // 0.233 s. At scale 0 nothing falls due, so the limit of 1 comes back.
        const double expected = scale > 0 ? (0.125 - Time().Delta()) / scale : 1;
        EXPECT_NEAR(tweens.UntilNextChange(1), expected, 0.004) << scale;
        // Removed so that it does not affect the answers that follow.
        slow.Kill();
    }
    Time().Scale = 1;

    const Tween smooth = Tween(*host, 1, [](float) {});
    run.Step();
    // A tween without steps changes in each frame, so the next change is due at once, until it is
    // paused.
    EXPECT_EQ(tweens.UntilNextChange(1), 0);
    smooth.Pause();
    EXPECT_EQ(tweens.UntilNextChange(1), 1);
}

TEST_F(Tweens, AnEndlessLoopIsToldApartFromWhatComesToAnEnd)
{
    const Tweener& tweens = PerRun<Tweener>();
    const Tween loop = Tween(*host, 1, [](float) {}).SetLoops(Tween::Forever, true);
    const Tween move = Tween(*host, 0.5f, [](float) {});
    run.Step();
    EXPECT_TRUE(tweens.IsBusy() && tweens.IsLooping());

    run.RunFor(1s);
    EXPECT_FALSE(move.IsActive());
    // The finite tween ended after 0.5 s. The endless one alone does not count as busy.
    EXPECT_TRUE(!tweens.IsBusy() && tweens.IsLooping());

    loop.Pause();
    EXPECT_FALSE(tweens.IsLooping());
    // Set going again first, so that it is the kill and not the pause that ends the looping.
    loop.Play();
    loop.Kill();
    EXPECT_FALSE(tweens.IsBusy() || tweens.IsLooping());
}

} // namespace
