#pragma once

#include "Tessel/events/CoreEvents.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <typeindex>

namespace TesselCore
{

/// Services by their exact class: an interface or a base of one does not find it.
class ServiceLocator
{
public:
    /// Throws for null, and for a second service of the same class.
    template <class TService>
    void Register(std::shared_ptr<TService> instance)
    {
        if (!instance)
            throw std::invalid_argument("Value cannot be null. Parameter name: instance");
        if constexpr (std::is_polymorphic_v<TService>)
            Add(typeid(*instance), std::shared_ptr<void>(instance, dynamic_cast<void*>(instance.get())));
        else
            Add(typeid(TService), std::move(instance));
    }

    template <class TService>
    TService* Resolve() const
    {
        return static_cast<TService*>(TryGetService(typeid(TService)));
    }

private:
    void Add(const std::type_info& type, std::shared_ptr<void> service);
    void* TryGetService(const std::type_info& type) const;

    std::map<std::type_index, std::shared_ptr<void>> _registeredServices;
};

} // namespace TesselCore

namespace Tessel
{

/// Publish and subscribe by the event's class, for one family of events. An exception from a handler reaches whoever
/// raised the event.
template <class Family>
class Mediator
{
public:
    template <std::derived_from<Family> TEvent>
    Engine::SubscriptionId Subscribe(const Engine::Object& owner, std::function<void(const TEvent&)> handler)
    {
        return _subscribers[typeid(TEvent)].Subscribe(owner, [handler = std::move(handler)](const Family& message) {
            handler(static_cast<const TEvent&>(message));
        });
    }

    /// By the subscription's id or by its owner.
    template <std::derived_from<Family> TEvent>
    void Unsubscribe(const auto& subscription)
    {
        _subscribers[typeid(TEvent)].Unsubscribe(subscription);
    }

    template <std::derived_from<Family> TEvent>
    void Raise(const TEvent& message)
    {
        _subscribers[typeid(TEvent)].Raise(message);
    }

private:
    std::map<std::type_index, Engine::Event<Family>> _subscribers;
};

/// Its operations are templates, so the class is its own interface.
template <class Family>
using IMediator = Mediator<Family>;

namespace MediatorLocator
{

TesselCore::ServiceLocator& Locator();
/// A load hook.
void RegisterCoreMediator();

/// Null until that family's mediator is registered.
template <class Family>
IMediator<Family>* Resolve()
{
    return Locator().Resolve<Mediator<Family>>();
}

} // namespace MediatorLocator
} // namespace Tessel
