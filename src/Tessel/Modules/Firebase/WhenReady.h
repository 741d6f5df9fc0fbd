// How the wrappers of Firebase's SDKs hold a call back until Firebase is ready. Each call waits on its own timer, so
// those that wait reach the SDK in no fixed order.
#pragma once

#include "Tessel/threading/ThreadManager.h"
#include "engine/Runtime.h"

namespace Tessel
{

inline constexpr std::chrono::milliseconds AwaitReadyMillisecondsDelay{50};

template <class Service>
Engine::Routine CallWhenReady(const Service& service, Engine::Action call)
{
    co_await Engine::Until([&service] { return service.IsReady(); }, AwaitReadyMillisecondsDelay);
    call();
}

/// Logs a fault. Any thread may call it, but only the main thread gets a handle to wait on.
template <class Service>
Engine::RoutineHandle StartWhenReady(const Service& service, Engine::Action call)
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (runtime.IsMainThread())
        return TaskExtensions::FireAndForget(CallWhenReady(service, std::move(call)));

    runtime.Post([&service, call = std::move(call)] { StartWhenReady(service, call); });
    return {};
}

} // namespace Tessel
