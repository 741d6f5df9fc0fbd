// They stand in for a kind of ad that is forbidden or has no unit id: never loaded, never shown, and silent.
#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdUnits.h"
#include "Tessel/Modules/Advertisement/units/AdTimer.h"

namespace Tessel
{

// Answers for both interfaces with fixed values. It requests nothing and raises no OnAdRequested
// itself, so its handler stays at LoadingState::None.
class AEmptyUnit : public virtual IAdMediationUnit, public AdTimersHandler::IAdTimesReporter
{
public:
    // The unit's own name takes the place of an id and of an adapter, so neither is an empty
    // string.
    std::string AdUnitId() const final { return _name; }
    std::string MediationAdapterClassName() const final { return _name; }
    bool IsLoaded() const final { return false; }
    void DestroyAdUnit() final {}
    const AdTimersHandler* GetTimersHandler() const override { return &_timers; }

    // Not above 0, so the handler creates neither timer.
    float RefreshTimeInSeconds() const final { return -1; }
    float TryAgainTimeInSeconds() const final { return -1; }
    void RequestAd() final {}

protected:
    // The handler copies _name and calls the two time getters while it is built, so _name must
    // stay declared before _timers.
    explicit AEmptyUnit(std::string name) : _name(std::move(name)), _timers(_name, *this) {}

private:
    std::string _name;
    AdTimersHandler _timers;
};

/// For the footer and for the rectangle.
class EmptyBanner final : public IMrecUnit, public AEmptyUnit
{
public:
    EmptyBanner() : AEmptyUnit("EmptyBanner") {}

    // Null makes TimerDebugger pass over this unit, while the other two empty units still appear
    // with their timers as not initialized.
    const AdTimersHandler* GetTimersHandler() const override { return nullptr; }
    Engine::Vec2 AdSizeInPixels() const override { return {}; }
    Engine::Vec2 AdSizeInDp() const override { return {}; }
    bool CurrentlyVisible() const override { return false; }
    bool SetVisibility(bool) override { return false; }
    void SetPositionToTop() override {}
    void SetPositionToBottom() override {}
    void SetPosition(int, int, bool) override {}
    void SetPositionBasedOnPercentage(float, float) override {}
};

class EmptyInterstitial final : public IInterstitialUnit, public AEmptyUnit
{
public:
    EmptyInterstitial() : AEmptyUnit("EmptyInterstitial") {}
    // The action is dropped without being run, so a caller must go by the answer and not wait for
    // a close.
    bool Show(Engine::Action) override { return false; }
};

class EmptyRewarded final : public IRewardedUnit, public AEmptyUnit
{
public:
    EmptyRewarded() : AEmptyUnit("EmptyRewarded") {}
    // No callback is run here either, neither for a reward nor for a close.
    bool Show(RewardedAdCallbacks) override { return false; }
};

} // namespace Tessel
