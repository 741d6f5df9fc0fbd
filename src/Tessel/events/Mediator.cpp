/*
 * Keeps one type-erased service per class in a map that Engine::PerRun holds, and puts the
 * mediator for ICoreEvent there for MediatorLocator::Resolve to find.
 */
#include "Tessel/events/Mediator.h"

#include "engine/Runtime.h"
#include "engine/text/Names.h"

#include <fmt/format.h>

namespace TesselCore
{

void ServiceLocator::Add(const std::type_info& type, std::shared_ptr<void> service)
{
    // try_emplace leaves the map as it was when the class is already there, so the first service
    // stays in use after the throw.
    if (!_registeredServices.try_emplace(type, std::move(service)).second)
        throw std::logic_error(
            fmt::format("Service of type {0} has already been registered.", Engine::FullTypeName(type)));
}

void* ServiceLocator::TryGetService(const std::type_info& type) const
{
    const auto found = _registeredServices.find(type);
    return found == _registeredServices.end() ? nullptr : found->second.get();
}

} // namespace TesselCore

namespace Tessel
{

TesselCore::ServiceLocator& MediatorLocator::Locator()
{
    return Engine::PerRun<TesselCore::ServiceLocator>();
}

void MediatorLocator::RegisterCoreMediator()
{
    Locator().Register(std::make_shared<Mediator<ICoreEvent>>());
}

} // namespace Tessel
