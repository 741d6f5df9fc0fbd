/*
 * Connects the coroutine types to the run's Scheduler. Awaiting a Wait or a handle ends in
 * Suspend, which registers the waiting coroutine there. Timers are ordinary routines on the same
 * path.
 */
#include "engine/routines/Routine.h"

#include "engine/Runtime.h"
#include "engine/routines/Scheduler.h"

namespace Engine
{
namespace
{

Routine RunAfter(Wait wait, Action action, bool repeat)
{
    do
    {
        // Each round counts its period anew once the action has returned, so a late frame shifts
        // the rounds after it.
        co_await wait;
        if (action)
            Guarded(action);
    } while (repeat);
}

} // namespace

void Detail::PromiseBase::ContinueWith(std::coroutine_handle<> next) const noexcept
{
    routine->next = next;
}

void Wait::Suspend(Detail::RunningRoutine& routine, std::coroutine_handle<> waiter) const
{
    PerRun<Scheduler>().Suspend(routine, waiter, *this);
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = _routine.lock();
    return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const
{
    // Only sets a flag; the coroutine's locals live on until the scheduler drops the routine.
    if (const auto routine = _routine.lock())
        routine->stopped = true;
}

Wait RoutineHandle::operator co_await() const
{
    // The copied handle is weak, so waiting does not keep the other routine alive.
    return Until([*this] { return !IsRunning(); });
}

RoutineHandle StartRoutine(const Object& host, Routine routine)
{
    return PerRun<Scheduler>().Start(host, std::move(routine));
}

void StopRoutines(const Object& host)
{
    PerRun<Scheduler>().StopAll(host);
}

RoutineHandle After(const Object& owner, Duration delay, Action action, TimeKind kind)
{
    return StartRoutine(owner, RunAfter(Seconds(delay.count(), kind), std::move(action), false));
}

RoutineHandle Every(const Object& owner, Duration period, Action action, TimeKind kind)
{
    return StartRoutine(owner, RunAfter(Seconds(period.count(), kind), std::move(action), true));
}

} // namespace Engine
