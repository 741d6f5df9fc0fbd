/*
 * Runs posted jobs one at a time, in their order, on a single worker thread. One mutex guards the
 * queue and the finishing flag, and one condition variable serves both sides: it wakes the worker
 * for new jobs, and whoever waits for idleness after each finished one.
 */
#include "platform/desktop/PluginThread.h"

#include "platform/desktop/ProcessLimits.h"

#include <optional>
#include <system_error>

namespace Platform
{

// Without its thread, a plug-in never answers, and the game would wait for it for ever.
void PluginThread::Post(Engine::Action job)
{
    std::optional<std::string> startFailure;
    {
        const std::scoped_lock lock(_mutex);
        if (_finishing)
            return;
        _jobs.push_back(std::move(job));
        if (!_thread.joinable())
        {
            try
            {
                _thread = std::thread(&PluginThread::Work, this);
            }
            catch (const std::system_error& error)
            {
                startFailure = error.code().message();
            }
        }
        _changed.notify_all();
    }
    // Told with the mutex released, since this runs a listener from outside the class.
    if (startFailure)
        TellThreadCouldNotStart(*startFailure);
}

void PluginThread::WaitUntilIdle()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void PluginThread::Finish()
{
    {
        const std::scoped_lock lock(_mutex);
        _finishing = true;
        _changed.notify_all();
    }
    if (_thread.joinable())
        _thread.join();
}

void PluginThread::Work()
{
    std::unique_lock lock(_mutex);
    while (true)
    {
        _changed.wait(lock, [this] { return _finishing || !_jobs.empty(); });
        // Empty here means finishing, so jobs queued before Finish still run first.
        if (_jobs.empty())
            return;

        Engine::Action job = std::move(_jobs.front());
        lock.unlock();
        // The exchange gives the job away, so what it captured is destroyed before the lock is
        // taken again.
        Engine::Guarded(std::exchange(job, nullptr));
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace Platform
