#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Canasta
{

class IConsentViewComponent
{
public:
    virtual ~IConsentViewComponent() = default;

    /// The user has answered.
    Engine::Event<> OnContinueLoading;
};

class AConsentViewComponent : public Engine::Component, public IConsentViewComponent
{
protected:
    void InvokeUserInteractionEvent() { OnContinueLoading.Raise(); }
};

/// The first thing that a new player sees: the view for their country, until they have answered it.
class ConsentPanelView final : public Engine::Component
{
public:
    /// Before it wakes.
    void SetViews(AConsentViewComponent& optInView, AConsentViewComponent& optOutView)
    {
        _optInCountryConsentView = &optInView;
        _optOutCountryConsentView = &optOutView;
    }

    /// Raised once, after the panel has hidden itself.
    Engine::Event<> OnContinueLoading;

protected:
    void Awake() override;
    void Start() override;

private:
    void InvokeOnContinueLoading();

    Engine::Handle<AConsentViewComponent> _optInCountryConsentView;
    Engine::Handle<AConsentViewComponent> _optOutCountryConsentView;
};

} // namespace Canasta
