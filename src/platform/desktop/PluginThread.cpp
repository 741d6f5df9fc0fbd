#include "platform/desktop/PluginThread.h"

namespace Platform
{

void PluginThread::Post(Engine::Action job)
{
    const std::scoped_lock lock(_mutex);
    if (_finishing)
        return;
    _jobs.push_back(std::move(job));
    if (!_thread.joinable())
        _thread = std::thread(&PluginThread::Work, this);
    _changed.notify_all();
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
        if (_jobs.empty())
            return;

        Engine::Action job = std::move(_jobs.front());
        lock.unlock();
        Engine::Guarded(std::exchange(job, nullptr));
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace Platform
