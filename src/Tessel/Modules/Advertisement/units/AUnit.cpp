/*
 * Ties a client's events to analytics, paid events and retries. AdoptClient splits the
 * subscriptions by owner: revenue, impressions and clicks last as long as the handler or the unit,
 * while those on the returned watch end in DestroyClient. ARetryingUnit adds the timers that
 * request the next ad.
 */
#include "Tessel/Modules/Advertisement/units/AUnit.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{

const Engine::Object& AClientUnit::AdoptClient(std::shared_ptr<IAdClient> client, APaidEventHandler& paidEventHandler)
{
    _client = std::move(client);
    _client->OnPaidEvent.Subscribe(paidEventHandler,
                                   [&paidEventHandler](std::int64_t micros, const std::string& currency) {
                                       paidEventHandler.TrySendEvent(micros, currency);
                                   });
    _client->OnAdImpressionRecorded.Subscribe(*this, [this] {
        Log(": Ad Impression Recorded.");
        Analytics::SendAdAnalytics(_adType, AdvertisementEvent::Impression);
    });
    _client->OnAdClicked.Subscribe(*this, [this] {
        Log(": Ad Clicked.");
        Analytics::SendAdAnalytics(_adType, AdvertisementEvent::Click);
    });
    // Emplacing also ends any earlier watch. The reference holds only until the next AdoptClient
    // or DestroyClient.
    return _clientWatch.emplace();
}

void AClientUnit::DestroyClient()
{
    _clientWatch.reset();
    // The member is emptied before Destroy runs, so a nested call finds no client and does
    // nothing.
    if (const auto client = std::exchange(_client, nullptr))
        client->Destroy();
}

void AClientUnit::Log(std::string_view text) const
{
    Debug::Log(_logName + std::string(text));
}

void AClientUnit::RaiseAdLoaded(const std::string& adapter) const
{
    if (Mediator)
        Mediator->Raise(AdLoadedEvent(_adType, adapter));
}

// The constructor of Timers reads both times through the virtual getters, so they must stay
// declared before it.
ARetryingUnit::ARetryingUnit(std::string name, std::string logName, AdvertisementType adType, float refreshTime,
                             float tryAgainTime)
    : AClientUnit(std::move(logName), adType), _refreshTime(refreshTime), _tryAgainTime(tryAgainTime),
      Timers(std::move(name), *this)
{
}

void ARetryingUnit::DestroyAdUnit()
{
    Timers.CleanupTimers();
    Timers.Dispose();
    DestroyClient();
}

void ARetryingUnit::HandleNoFill(const std::string& error)
{
    Debug::Log(fmt::format("{0}: NO FILL ({1}). Try again in {2}s", LogName(), error, _tryAgainTime));
    // After a failure only the retry timer should lead to the next request, so the refresh
    // countdown is dropped.
    if (Timers.RefreshTimer)
        Timers.RefreshTimer->Stop();
    if (Timers.TryAgainTimer)
        Timers.TryAgainTimer->Start();
}

void ARetryingUnit::StopRetrying()
{
    if (Timers.TryAgainTimer)
        Timers.TryAgainTimer->Stop();
}

} // namespace Tessel
