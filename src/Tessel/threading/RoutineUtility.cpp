/*
 * Builds small timing routines on the engine's coroutines: act after a condition, after a delay or
 * after a frame, or drive a progress value over a duration. The overloads that take a host start
 * the routine on it and return a handle for stopping; the others return the routine to the caller.
 * Common waits are kept once per run and handed out by reference.
 */
#include "Tessel/threading/RoutineUtility.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <map>

namespace Tessel
{
namespace
{

using namespace Engine;

struct SharedWaits
{
    Wait endOfFrame = EndOfFrame();
    Wait fixedStep = NextFixedStep();
    std::map<float, Wait> timeIntervalMap;
};

Routine WaitThenAct(std::function<bool()> condition, float delay, Action action)
{
    // The delay starts counting only once the condition holds.
    co_await Until(condition);
    co_await Seconds(delay);
    action();
}

Routine Progress(float duration, TimeKind kind, RoutineUtility::ProgressActions actions,
                 std::function<float(float)> curve)
{
    InvokeIfSet(actions.startAction);
    for (float t = 0; t < 1;)
    {
        // Each frame adds its share of the duration: with 2 seconds and frames of 0.5, t runs
        // 0.25, 0.5, 0.75, 1. A duration of zero or less jumps straight to 1, which avoids the
        // division and still gives midAction one call.
        t = duration <= 0 ? 1 : std::clamp(t + Time().Delta(kind) / duration, 0.0f, 1.0f);
        InvokeIfSet(actions.midAction, t, curve ? curve(t) : t);
        co_await NextFrame();
    }
    InvokeIfSet(actions.endAction);
}

// Both parameters are taken by value, so the coroutine frame owns them while it is suspended.
Routine ActAfter(Wait wait, Action action)
{
    co_await wait;
    InvokeIfSet(action);
}

} // namespace

RoutineHandle RoutineUtility::WaitUntil(const Object& host, std::function<bool()> condition, float delay, Action action)
{
    return StartRoutine(host, WaitThenAct(std::move(condition), delay, std::move(action)));
}

RoutineHandle RoutineUtility::WaitUntil(const Object& host, std::function<bool()> condition, Action action)
{
    return WaitUntil(host, std::move(condition), 0, std::move(action));
}

void RoutineUtility::StopRoutine(const RoutineHandle& routine)
{
    routine.Stop();
}

void RoutineUtility::StopRoutine(std::span<const RoutineHandle> routines)
{
    std::ranges::for_each(routines, &RoutineHandle::Stop);
}

Routine RoutineUtility::CurveRoutine(float duration, ProgressActions actions, std::function<float(float)> curve)
{
    return Progress(duration, TimeKind::Real, std::move(actions), std::move(curve));
}

Routine RoutineUtility::EaseRoutine(float duration, ProgressActions actions)
{
    return Progress(duration, TimeKind::Game, std::move(actions), nullptr);
}

Routine InvokeAlternatives::Invoke(float delay, Action action, bool isRealtime)
{
    return ActAfter(Seconds(delay, isRealtime ? TimeKind::Real : TimeKind::Game), std::move(action));
}

RoutineHandle InvokeAlternatives::Invoke(const Object& host, float delay, Action action, bool isRealtime)
{
    return StartRoutine(host, Invoke(delay, std::move(action), isRealtime));
}

Routine InvokeAlternatives::InvokeAfterFrame(Action action)
{
    return ActAfter(Yielders::EndOfFrame(), std::move(action));
}

RoutineHandle InvokeAlternatives::InvokeAfterFrame(const Object& host, Action action)
{
    return StartRoutine(host, InvokeAfterFrame(std::move(action)));
}

const Wait& Yielders::EndOfFrame()
{
    return PerRun<SharedWaits>().endOfFrame;
}

const Wait& Yielders::FixedUpdate()
{
    return PerRun<SharedWaits>().fixedStep;
}

const Wait& Yielders::Get(float seconds)
{
    // One wait is kept per exact float value and stays for the run. Map nodes do not move, so
    // references handed out earlier survive later insertions.
    return PerRun<SharedWaits>().timeIntervalMap.try_emplace(seconds, Seconds(seconds)).first->second;
}

} // namespace Tessel
