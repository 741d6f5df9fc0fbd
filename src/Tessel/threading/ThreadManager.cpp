/*
 * Moves work from any thread to the main thread through a mutex-guarded queue, which a persistent
 * component drains on each update. The main thread must be recorded first, as dispatching throws
 * until then; the pump follows after the scene has loaded, and what was queued before that waits
 * for it.
 */
#include "Tessel/threading/ThreadManager.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/scene/World.h"

namespace Tessel
{

// The fields are touched only by actions that run on the main thread, so they need no lock.
struct DispatchedRoutine
{
    Engine::Routine waiting;
    Engine::RoutineHandle running;
    bool stopped = false;
};

namespace
{

Engine::Routine Observe(Engine::Routine task, std::function<void(const std::exception&)> handler)
{
    try
    {
        co_await task;
    }
    catch (const std::exception& exception)
    {
        // An empty handler falls back to the log.
        handler ? handler(exception) : Debug::LogException(exception);
    }
}

} // namespace

IThreadManager& ThreadManager::Instance()
{
    return Engine::PerRun<ThreadManager>();
}

void ThreadManager::InitializeAfterAssembliesLoaded()
{
    // Records the calling thread, so this has to run on the main thread.
    Engine::PerRun<ThreadManager>()._mainThreadId = std::this_thread::get_id();
}

void ThreadManager::InitializeAfterSceneLoad()
{
    auto& manager = Engine::PerRun<ThreadManager>();
    manager._pump = &Engine::Scenes().CreatePersistentObject("ThreadManagerComponent").Add<ThreadManagerComponent>();
    manager._pump->OnUpdate.Subscribe(manager, &ThreadManager::Drain);
}

RoutineTicket ThreadManager::RunOnMainThread(Engine::Routine routine)
{
    // Called only for its exception: dispatching before the main thread is recorded fails even for
    // an empty routine.
    IsMainThread();
    if (!routine)
        return nullptr;

    const auto ticket = std::make_shared<DispatchedRoutine>(DispatchedRoutine{.waiting = std::move(routine)});
    RunOnPump([this, ticket] {
        if (!ticket->stopped)
            ticket->running = Engine::StartRoutine(*_pump, std::move(ticket->waiting));
    });
    return ticket;
}

void ThreadManager::StopRunningOnMainThread(const RoutineTicket& routine)
{
    IsMainThread();
    if (routine)
        RunOnPump([routine] {
            // A stop from the main thread runs at once and can overtake a start that is still
            // queued. The flag then makes that start do nothing.
            routine->stopped = true;
            routine->running.Stop();
        });
}

void ThreadManager::RunOnMainThread(Engine::Action action)
{
    const bool isMainThread = IsMainThread();
    if (!action)
        return;
    // Before the pump exists a plain action can still run here directly, whereas a routine needs
    // the pump as its host and must queue.
    if (isMainThread && !_pump)
        action();
    else
        RunOnPump(std::move(action));
}

bool ThreadManager::IsMainThread() const
{
    if (_mainThreadId == std::thread::id())
        throw std::logic_error("ThreadManager was not initialized properly.");
    return _mainThreadId == std::this_thread::get_id();
}

void ThreadManager::RunOnPump(Engine::Action action)
{
    // The thread is tested first, so other threads do not read _pump.
    if (IsMainThread() && _pump)
        return Engine::Guarded(action);

    const std::scoped_lock lock(_queueMutex);
    _executionQueue.push_back(std::move(action));
}

// An action that throws ends this frame's drain; the frame loop logs it.
void ThreadManager::Drain()
{
    // With 14 queued actions, three frames run 6, 6 and 2.
    for (int i = 0; i < MaxActionsPerFrame; ++i)
    {
        std::unique_lock lock(_queueMutex);
        if (_executionQueue.empty())
            return;
        const Engine::Action action = std::move(_executionQueue.front());
        _executionQueue.pop_front();
        // Unlocked before the call, so other threads can queue while the action runs.
        lock.unlock();
        action();
    }
}

Engine::RoutineHandle TaskExtensions::FireAndForget(Engine::Routine task,
                                                    std::function<void(const std::exception&)> exceptionHandler)
{
    return Engine::StartRoutine(Engine::Runtime::Current(), Observe(std::move(task), std::move(exceptionHandler)));
}

} // namespace Tessel
