// The routines that the app's timing needs again and again.
#pragma once

#include "engine/routines/Routine.h"

#include <functional>
#include <span>

namespace Tessel
{
namespace RoutineUtility
{

/// What a progress routine calls. Any of them may be left out.
struct ProgressActions
{
    Engine::Action startAction;
    /// Every frame, with t and the curve's value at t.
    std::function<void(float, float)> midAction;
    /// One frame after t has reached 1.
    Engine::Action endAction;
};

/// Waits for the condition, then for `delay` seconds of game time (at least a frame), then acts.
Engine::RoutineHandle WaitUntil(const Engine::Object& host, std::function<bool()> condition, float delay,
                                Engine::Action action);
Engine::RoutineHandle WaitUntil(const Engine::Object& host, std::function<bool()> condition, Engine::Action action);

void StopRoutine(const Engine::RoutineHandle& routine);
void StopRoutine(std::span<const Engine::RoutineHandle> routines);

/// Drives t from 0 to 1 in real time. The default curve is a straight line.
Engine::Routine CurveRoutine(float duration, ProgressActions actions, std::function<float(float)> curve = {});
/// The same in game time, without a curve.
Engine::Routine EaseRoutine(float duration, ProgressActions actions);

} // namespace RoutineUtility

namespace InvokeAlternatives
{

Engine::Routine Invoke(float delay, Engine::Action action, bool isRealtime = false);
Engine::RoutineHandle Invoke(const Engine::Object& host, float delay, Engine::Action action, bool isRealtime = false);
Engine::Routine InvokeAfterFrame(Engine::Action action);
Engine::RoutineHandle InvokeAfterFrame(const Engine::Object& host, Engine::Action action);

} // namespace InvokeAlternatives

/// Waits that the whole run shares.
namespace Yielders
{

const Engine::Wait& EndOfFrame();
const Engine::Wait& FixedUpdate();
/// In game time.
const Engine::Wait& Get(float seconds);

} // namespace Yielders
} // namespace Tessel
