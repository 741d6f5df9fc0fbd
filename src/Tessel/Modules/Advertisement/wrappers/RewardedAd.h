#pragma once

#include "Tessel/Modules/Advertisement/wrappers/IAdWrapper.h"

#include <memory>

namespace Tessel
{

class AdsUi;

class RewardedAd final : public IAdWrapper
{
public:
    /// The caller's part in one show; any may be left out. A flag tells whether the ad was loaded on demand.
    struct RewardedActions
    {
        Engine::Action OnRewardUser;
        Engine::Action OnAdCancelled;
        std::function<void(bool)> OnAdShown;
        std::function<void(bool)> OnAdClosed;
        std::function<void(FastRewardedFailureCause, const std::string&)> OnFastAdFailed;
        Engine::Action OnFastAdRequested;
    };

    RewardedAd() : IAdWrapper("rewarded") {}

    void Initialize(std::shared_ptr<IRewardedUnit> unit, bool hasFastRewardedVideos, AdsUi& adsUi);
    IRewardedUnit* GetUnit() const override { return _unit.get(); }

    /// False when there is no ad and none can be loaded on demand.
    bool Show(RewardedActions actions);
    /// For the QA menu: loads an ad on demand even when one is ready.
    bool ForceShowFastRewarded(RewardedActions actions);

private:
    bool ShowThrough(const std::function<bool(RewardedAdCallbacks)>& show, RewardedActions actions);
    RewardedAdCallbacks CallbacksFor(const RewardedActions& actions, const Engine::Action& end);

    std::shared_ptr<IRewardedUnit> _unit;
    bool _hasFastRewardedVideos = false;
    AdsUi* _adsUi = nullptr;
};

} // namespace Tessel
