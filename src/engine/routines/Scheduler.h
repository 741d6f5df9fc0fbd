#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace Engine
{

struct Detail::RunningRoutine
{
    LifeToken host;
    Routine root;
    bool stopped = false;

    /// The coroutine to run now, within the current step.
    std::coroutine_handle<> next;

    /// The coroutine to run when the wait is over.
    std::coroutine_handle<> waiter;
    Wait wait;
    double dueTime = 0;
    std::int64_t earliestFrame = 0;

    bool IsOver() const { return stopped || host.expired(); }
};

/// Resumes the routines whose waits are over, in the order in which they were started.
class Scheduler
{
public:
    RoutineHandle Start(const Object& host, Routine routine);
    void StopAll(const Object& host);
    void Suspend(Detail::RunningRoutine& routine, std::coroutine_handle<> waiter, const Wait& wait) const;
    void Resume(FramePhase phase);
    void Clear();

private:
    static bool IsDue(Detail::RunningRoutine& routine, FramePhase phase);
    static void RunStep(Detail::RunningRoutine& routine);
    void DropFinished();

    std::vector<std::shared_ptr<Detail::RunningRoutine>> _routines;
    std::int64_t _lastEndedFrame = 0;
};

} // namespace Engine
