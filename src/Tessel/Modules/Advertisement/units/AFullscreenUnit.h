#pragma once

#include "Tessel/Modules/Advertisement/units/AUnit.h"

namespace Tessel
{

using FullscreenClientCreator = std::function<std::shared_ptr<IFullscreenClient>()>;

struct FullscreenCtorData
{
    FullscreenClientCreator ClientCreator;
    Tessel::PaidEventsSender& PaidEventsSender;
    float TryAgainTimeInSeconds = 0;
    /// Run for every ad, before the caller's own actions.
    Engine::Action DefaultOnShowAction;
    Engine::Action DefaultOnCloseAction;
};

/// Keeps one full-screen ad ready. Such a client serves one ad, so every load makes a new one.
class AFullscreenUnit : public ARetryingUnit
{
public:
    bool IsLoaded() const final { return _client && _client->IsLoaded(); }
    void RequestAd() final;
    void DestroyAdUnit() override;

protected:
    AFullscreenUnit(std::string name, std::string logName, AdvertisementType adType, const FullscreenCtorData& data,
                    std::function<int()> impressionCounter);

    /// The part of the construction that needs the whole object.
    void Begin();
    void ShowClient();

    virtual void HandleOnAdLoaded(const std::string& adapter) = 0;
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleOnUserEarnedReward() {}
    virtual void HandleOnAdClosed() = 0;

    const FullscreenCtorData Data;
    FullscreenAdPaidEventHandler PaidEventHandler;

private:
    std::shared_ptr<IFullscreenClient> _client;
};

} // namespace Tessel
