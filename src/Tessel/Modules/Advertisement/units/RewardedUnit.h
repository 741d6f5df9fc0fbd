#pragma once

#include "Tessel/Modules/Advertisement/units/AFullscreenUnit.h"

#include <vector>

namespace Tessel
{

/// One showing of a rewarded ad: the reward is granted at the close, if it was earned before.
struct RewardedShow
{
    RewardedAdCallbacks Callbacks;
    bool MustReward = false;

    void Settle(const std::string& logName, bool isFast) const;
};

/// Loads one rewarded ad on demand, and shows it as soon as it is there.
class FastRewardedUnit final : public IRewardedUnit, public AClientUnit
{
public:
    static constexpr float DefaultTimeout = 10;

    FastRewardedUnit(FullscreenClientCreator clientCreator, APaidEventHandler& paidEventHandler,
                     Engine::Action defaultOnShowAction, Engine::Action defaultOnCloseAction);

    bool IsLoaded() const override { return _client && _client->IsLoaded(); }
    const AdTimersHandler* GetTimersHandler() const override { return nullptr; }
    bool Show(RewardedAdCallbacks callbacks) override;
    void DestroyAdUnit() override;

    /// Its ad has been shown and closed.
    bool HasExpired() const { return _hasExpired; }
    /// Nothing more will come of it.
    Engine::Event<> OnFinished;

private:
    void Load();
    void ShowClient();
    void Fail(FastRewardedFailureCause causeWhileOnline, const std::string& error) const;
    void HandleTimeout();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleOnAdOpening();
    void HandleOnAdClosed();

    FullscreenClientCreator _clientCreator;
    APaidEventHandler& _paidEventHandler;
    Engine::Action _defaultOnShowAction;
    Engine::Action _defaultOnCloseAction;
    std::shared_ptr<IRewardedClient> _client;
    AdTimer _timeoutTimer{DefaultTimeout, [this] { HandleTimeout(); }, "TimeoutTimer"};
    RewardedShow _show;
    bool _timedOut = false;
    bool _hasExpired = false;
};

/// Keeps one rewarded video ready, and falls back on a fast unit when it has none.
class RewardedUnit final : public IRewardedUnit, public AFullscreenUnit
{
public:
    struct CtorData : FullscreenCtorData
    {
        /// Empty when there is no on-demand ad.
        FullscreenClientCreator FastClientCreator;
    };

    static std::shared_ptr<RewardedUnit> Create(const CtorData& data);
    /// Use Create.
    explicit RewardedUnit(const CtorData& data);

    bool Show(RewardedAdCallbacks callbacks) override;
    /// Loads an ad on demand, even when one is ready. False when there is no such ad.
    bool ShowFastRewarded(RewardedAdCallbacks callbacks);
    void DestroyAdUnit() override;

private:
    void HandleOnAdLoaded(const std::string& adapter) override;
    void HandleOnAdOpening() override;
    void HandleOnUserEarnedReward() override { _show.MustReward = true; }
    void HandleOnAdClosed() override;
    void Discard(const FastRewardedUnit* unit);

    FullscreenClientCreator _fastClientCreator;
    RewardedShow _show;
    std::vector<std::unique_ptr<FastRewardedUnit>> _fastUnits;
};

} // namespace Tessel
