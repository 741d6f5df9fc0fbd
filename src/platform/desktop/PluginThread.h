#pragma once

#include "engine/core/Failure.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform
{

/// The thread on which Android's plug-ins call back. It starts with its first job.
class PluginThread
{
public:
    ~PluginThread() { Finish(); }

    void Post(Engine::Action job);
    void WaitUntilIdle();
    /// Runs what is queued, and takes no more.
    void Finish();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    /// The job that is running stays at the front.
    std::deque<Engine::Action> _jobs;
    bool _finishing = false;
    std::thread _thread;
};

} // namespace Platform
