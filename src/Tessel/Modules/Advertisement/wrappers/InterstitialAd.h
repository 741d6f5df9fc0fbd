#pragma once

#include "Tessel/Modules/Advertisement/config/AdsRemoteConfigData.h"
#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/Advertisement/wrappers/CustomInterstitialShowEvents.h"
#include "Tessel/Modules/Advertisement/wrappers/IAdWrapper.h"
#include "engine/time/DateTime.h"

#include <memory>
#include <optional>

namespace Tessel
{

class AdsUi;
class ICustomEventLib;
struct AdsConfig;

/// The only way to ask for an interstitial. Whatever the ad network does, `onClose` runs exactly once: at once when no
/// ad is shown, and otherwise when the ad closes or the player taps the blocker away.
/// Every Show tells whether an ad was started.
class InterstitialAd final : public IAdWrapper, public IAdCanBeBanned
{
public:
    InterstitialAd() : IAdWrapper("interstitial") {}

    void Initialize(std::shared_ptr<IInterstitialUnit> unit, const ICustomEventLib& customEvents,
                    const AdsConfig& adsConfig, AdsUi& adsUi);

    ZtAdType AdType() const override { return ZtAdType::Interstitial; }
    IInterstitialUnit* GetUnit() const override { return _unit.get(); }

    bool Show(InterstitialShowEvent showEvent, Engine::Action onClose);
    bool Show(float probability, Engine::Action onClose);
    bool Show(const std::string& eventName, Engine::Action onClose);

    /// One draw: 0 never passes and 1 always does.
    static bool IsBelowProbability(float probability);

private:
    struct Showing
    {
        Engine::Action onClose;
        bool finished = false;
    };

    bool IsAllowedToShowInterstitial(float probability) const;
    bool ShowInterstitialInternal(Engine::Action onClose);
    void HandleOnAdHidden(Showing& showing);
    bool Refuse(const Engine::Action& onClose) const;

    std::shared_ptr<IInterstitialUnit> _unit;
    const ICustomEventLib* _customEvents = nullptr;
    AdsRemoteConfigData _rules;
    AdsUi* _adsUi = nullptr;
    std::optional<CustomInterstitialShowEvents> _customShowEvents;
    std::optional<Engine::LocalTime> _lastShowTime;
    std::shared_ptr<Showing> _latestShowing;
};

} // namespace Tessel
