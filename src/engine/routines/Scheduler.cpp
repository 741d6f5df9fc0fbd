/*
 * Keeps the running routines in a list and resumes those whose awaited phase, frame, time and
 * condition have come. Start runs the first step; awaiting a Wait then records in Suspend what to
 * wait for, and Resume tests that and runs the next step. Stopping only marks a routine, and
 * finished ones leave the list at the end of a frame.
 */
#include "engine/routines/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// Frame times are rounded, and thirty sixtieths should still make half a second.
constexpr double TimeTolerance = 1e-5;

} // namespace

using Detail::RunningRoutine;

RoutineHandle Scheduler::Start(const Object& host, Routine routine)
{
    if (!routine || !host.IsAlive())
        return {};

    const auto running = _routines.emplace_back(std::make_shared<RunningRoutine>());
    running->host = host.Life();
    running->next = routine._coroutine;
    routine._coroutine.promise().routine = running.get();
    running->root = std::move(routine);
    RunStep(*running);
    return RoutineHandle(running);
}

void Scheduler::StopAll(const Object& host)
{
    for (const auto& routine : _routines)
        routine->stopped |= BelongsTo(routine->host, host);
}

void Scheduler::Suspend(RunningRoutine& routine, std::coroutine_handle<> waiter, const Wait& wait) const
{
    const FrameTime& time = Time();
    routine.waiter = waiter;
    routine.wait = wait;
    // A wait for the end of frame begun during frame 7 is due in 7, as 6 ended last; begun while 7
    // is ending, it is due in 8.
    routine.earliestFrame = (wait._phase == FramePhase::EndOfFrame ? _lastEndedFrame : time.Frame()) + 1;
    routine.dueTime = time.Now(wait._kind) + wait._seconds;

    if (wait._phase == FramePhase::FixedStep)
    {
        constexpr double Step = FrameTime::FixedStepSeconds;
        routine.wait._kind = TimeKind::Game;
        // At 2.5 steps the due time is step 3, and at exactly 3 it is step 4; the tolerance counts
        // a time rounded to just under 3 as 3.
        routine.dueTime = (std::floor((time.Now() + TimeTolerance) / Step) + 1) * Step;
    }
}

void Scheduler::Resume(FramePhase phase)
{
    if (phase == FramePhase::EndOfFrame)
        _lastEndedFrame = Time().Frame();

    // By index, because a step may start more routines.
    for (std::size_t i = 0; i < _routines.size(); ++i)
    {
        // The reference survives growth of the list, since the routine itself lives behind a
        // pointer.
        RunningRoutine& routine = *_routines[i];
        if (IsDue(routine, phase))
        {
            routine.next = std::exchange(routine.waiter, nullptr);
            RunStep(routine);
        }
    }

    if (phase == FramePhase::EndOfFrame)
        DropFinished();
}

bool Scheduler::IsDue(RunningRoutine& routine, FramePhase phase)
{
    const Wait& wait = routine.wait;
    if (wait._phase != phase || !routine.waiter || routine.IsOver())
        return false;

    const FrameTime& time = Time();
    if (time.Frame() < routine.earliestFrame || time.Now(wait._kind) + TimeTolerance < routine.dueTime)
        return false;
    if (!wait._condition)
        return true;

    // Set anew before the test, so a condition that is false is tested again only after another
    // period.
    routine.dueTime = time.Now(wait._kind) + wait._seconds;
    try
    {
        return wait._condition();
    }
    catch (...)
    {
        routine.stopped = true;
        ReportCurrentException();
        return false;
    }
}

void Scheduler::RunStep(RunningRoutine& routine)
{
    // Awaiting a nested routine, or reaching its end, sets next again, so one step runs on until a
    // Wait leaves it null.
    while (routine.next && !routine.IsOver())
        std::exchange(routine.next, nullptr).resume();

    if (routine.root._coroutine.done())
    {
        routine.stopped = true;
        Guarded([&] { routine.root.await_resume(); });
    }
}

// The locals of a routine are destroyed only once the list is whole again, as their destructors may start others.
void Scheduler::DropFinished()
{
    std::vector<std::shared_ptr<RunningRoutine>> finished;
    for (auto& routine : _routines)
        if (routine->IsOver())
            finished.push_back(std::move(routine));
    std::erase(_routines, nullptr);
}

void Scheduler::Clear()
{
    // Destroying a routine may run destructors that start others; these land in the emptied list
    // and are cleared in the next round.
    while (!_routines.empty())
        std::exchange(_routines, {});
}

} // namespace Engine
