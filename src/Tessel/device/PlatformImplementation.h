#pragma once

#include "Tessel/patterns/ServiceLocator.h"

namespace Tessel
{

/// What stands behind a device facade: whatever is in the service locator, or else this run's one Default.
/// Any thread may call this.
template <class Interface, std::derived_from<Interface> Default>
Interface& PlatformImplementation()
{
    Interface* registered = ServiceLocator<Interface>::Instance();
    return registered ? *registered : Engine::PerRun<Default>();
}

} // namespace Tessel
