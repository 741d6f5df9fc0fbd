/*
 * Loads full-screen ads one client at a time and passes the client's events to the hooks of the
 * derived unit. Begin makes the first request, and later ones come from the retry timer or from
 * the unit itself. A failed load goes to HandleNoFill, which starts that timer.
 */
#include "Tessel/Modules/Advertisement/units/AFullscreenUnit.h"

namespace Tessel
{

AFullscreenUnit::AFullscreenUnit(std::string name, std::string logName, AdvertisementType adType,
                                 const FullscreenCtorData& data, std::function<int()> impressionCounter)
    : ARetryingUnit(std::move(name), std::move(logName), adType, 0, data.TryAgainTimeInSeconds), Data(data),
      PaidEventHandler(
          data.PaidEventsSender, *this, [this] { return AdUnitId(); }, std::move(impressionCounter))
{
}

void AFullscreenUnit::RequestAd()
{
    OnAdRequested.Raise();
    StopRetrying();
    // Ends the old client's watch first, so its late load, show or close events can't be taken for
    // the new client's.
    DestroyClient();

    _client = Data.ClientCreator();
    if (!_client)
        return;
    Timers.SetClient(*_client);
    const Engine::Object& watch = AdoptClient(_client, PaidEventHandler);
    _client->OnAdLoaded.Subscribe(watch, [this] {
        const std::string adapter = MediationAdapterClassName();
        StopRetrying();
        HandleOnAdLoaded(adapter);
        PaidEventHandler.TrySendEvent(adapter);
        RaiseAdLoaded(adapter);
    });
    _client->OnAdFailedToLoad.Subscribe(watch, [this](const std::string& error) { HandleNoFill(error); });
    _client->OnAdOpening.Subscribe(watch, [this] {
        Engine::InvokeIfSet(Data.DefaultOnShowAction);
        HandleOnAdOpening();
    });
    _client->OnUserEarnedReward.Subscribe(watch, [this] { HandleOnUserEarnedReward(); });
    _client->OnAdClosed.Subscribe(watch, [this] {
        Engine::InvokeIfSet(Data.DefaultOnCloseAction);
        HandleOnAdClosed();
    });
    // Comes after the subscriptions, so that an answer given inside this call is still heard.
    _client->LoadAd();
}

void AFullscreenUnit::DestroyAdUnit()
{
    ARetryingUnit::DestroyAdUnit();
    // The base has let go of its own share of the client. Without this one too, IsLoaded could
    // still answer true.
    _client.reset();
}

void AFullscreenUnit::Begin()
{
    Log(": CREATED");
    RequestAd();
}

void AFullscreenUnit::ShowClient()
{
    Log(": SHOW");
    // An ad may close inside this call, and the close replaces the client.
    const auto client = _client;
    client->Show();
}

} // namespace Tessel
