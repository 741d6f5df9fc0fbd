#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Tessel
{

/// A routine that has been handed to the dispatcher, and may still be waiting for its start.
struct DispatchedRoutine;
using RoutineTicket = std::shared_ptr<DispatchedRoutine>;

/// Hands work to the main thread. On that thread it happens at once; from any other it is queued, in order.
class IThreadManager
{
public:
    virtual ~IThreadManager() = default;

    virtual RoutineTicket RunOnMainThread(Engine::Routine routine) = 0;
    virtual void StopRunningOnMainThread(const RoutineTicket& routine) = 0;
    virtual void RunOnMainThread(Engine::Action action) = 0;
};

/// The pump: it hosts the dispatcher's routines and has its queue drained every frame.
class ThreadManagerComponent final : public Engine::Component
{
public:
    Engine::Event<> OnUpdate;

protected:
    void Update() override { OnUpdate.Raise(); }
};

class ThreadManager final : public IThreadManager, public Engine::Object
{
public:
    static constexpr int MaxActionsPerFrame = 6;

    static IThreadManager& Instance();

    /// Load hooks: the first records the main thread, the second makes the pump.
    static void InitializeAfterAssembliesLoaded();
    static void InitializeAfterSceneLoad();

    RoutineTicket RunOnMainThread(Engine::Routine routine) override;
    void StopRunningOnMainThread(const RoutineTicket& routine) override;
    void RunOnMainThread(Engine::Action action) override;

private:
    /// Throws until the main thread is recorded.
    bool IsMainThread() const;
    void RunOnPump(Engine::Action action);
    void Drain();

    std::atomic<std::thread::id> _mainThreadId;
    Engine::Handle<ThreadManagerComponent> _pump;
    std::mutex _queueMutex;
    std::deque<Engine::Action> _executionQueue;
};

namespace ActionExtensions
{

/// Calls the action on the main thread, with the values that the arguments have now.
template <class F, class... Args>
void InvokeOnMainThread(F action, Args... args)
{
    if constexpr (requires { action.target_type(); })
        if (!action)
            return;
    ThreadManager::Instance().RunOnMainThread(Engine::Action(std::bind_front(std::move(action), std::move(args)...)));
}

} // namespace ActionExtensions

namespace TaskExtensions
{

/// Lets a task run unobserved for the rest of the run. What it throws goes to the handler, or else to the log.
Engine::RoutineHandle FireAndForget(Engine::Routine task,
                                    std::function<void(const std::exception&)> exceptionHandler = {});

} // namespace TaskExtensions
} // namespace Tessel
