#pragma once

#include "Tessel/Modules/Advertisement/config/AdsConfig.h"
#include "Tessel/Modules/Advertisement/mediation/AdUnits.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Tessel
{

class PaidEventsSender;

/// One vendor's back end, with a unit for each kind of ad.
class IAdsMediation
{
public:
    virtual ~IAdsMediation() = default;

    /// Null until the units are first created.
    virtual std::shared_ptr<IBannerUnit> FooterBanner() const = 0;
    virtual std::shared_ptr<IMrecUnit> MediumRect() const = 0;
    virtual std::shared_ptr<IInterstitialUnit> Interstitial() const = 0;
    virtual std::shared_ptr<IRewardedUnit> RewardedVideo() const = 0;

    virtual bool IsInitialized() const = 0;
    virtual std::string VersionString() const = 0;
    virtual std::string ExtraVersionString() const = 0;
    /// The defaults for whatever the remote section leaves unset.
    virtual ITimerData TimerData() const = 0;

    /// Stored between runs. The SDK hears of it only through UpdateTestDeviceStatus.
    virtual bool IsTestModeEnabled() const = 0;
    virtual void SetTestModeEnabled(bool enabled) = 0;
    virtual void UpdateTestDeviceStatus() = 0;
    virtual void OpenAdDebugger() = 0;
    virtual void UpdateConsent() = 0;

    virtual void Setup(const AdsConfig& config, PaidEventsSender& paidEventsSender,
                       Engine::Action onFullscreenAdsClosed, std::function<AdsPermissions()> permissionResolver,
                       IMediator<ICoreEvent>* mediator) = 0;
    /// Ends when units may be created.
    virtual Engine::Routine InitializeAsync() = 0;
    virtual Engine::Routine CreateAdUnitsAsync(AdsPermissions permissions) = 0;
    /// Destroys the units that are forbidden now, creates units, and answers the permissions that it used.
    virtual Engine::Task<AdsPermissions> RecreateAdUnitsAsync() = 0;
    virtual void Cleanup() = 0;
};

} // namespace Tessel
