#pragma once

#include "engine/Runtime.h"

#include <memory>

namespace Tessel
{

/// The one implementation of a service interface. A later one replaces an earlier one.
template <class T>
class ServiceLocator
{
public:
    /// Null until one is set.
    static T* Instance() { return Engine::PerRun<Slot>().service.get(); }

    static void SetInstance(std::shared_ptr<T> service) { Engine::PerRun<Slot>().service = std::move(service); }
    /// For a service that something else keeps for the whole run.
    static void SetInstance(T& service) { SetInstance(std::shared_ptr<T>(std::shared_ptr<void>(), &service)); }

private:
    struct Slot
    {
        std::shared_ptr<T> service;
    };
};

} // namespace Tessel
