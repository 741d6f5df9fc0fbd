/*
 * Runs the footer and the medium rectangle, each on one client that is loaded again and again.
 * Begin subscribes to the client, requests the first ad and hides it; SetVisibility then shows or
 * hides it and counts impressions. The units differ in when they reload: the footer by a refresh
 * timer that pauses while hidden, the rectangle at the moment it is hidden with an old ad. Failed
 * loads of both go to the retry timer.
 */
#include "Tessel/Modules/Advertisement/units/BannerUnits.h"

#include "Tessel/Modules/Advertisement/admob/AdmobMediationBridge.h"
#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{

// The client must not be null, since its unit id is read here. _client has to stay declared before
// _paidEventHandler for the same reason.
ABannerUnit::ABannerUnit(const std::string& name, AdvertisementType paidEventsAdType,
                         const BannerCtorData<IFooterClient>& data)
    : ARetryingUnit(name, name, paidEventsAdType, data.RefreshTimeInSeconds, data.TryAgainTimeInSeconds),
      _client(data.Client),
      _paidEventHandler(data.PaidEventsSender, *this, _client->AdUnitId(), [this] { return ImpressionCount(); })
{
}

void ABannerUnit::Begin()
{
    Timers.SetClient(*_client);
    const Engine::Object& watch = AdoptClient(_client, _paidEventHandler);
    _client->OnAdLoaded.Subscribe(watch, [this] { HandleOnAdLoaded(); });
    _client->OnAdFailedToLoad.Subscribe(watch, [this](const std::string& error) { HandleNoFill(error); });
    _client->OnAdOpening.Subscribe(watch, [this] { HandleOnAdOpening(); });

    RequestAd();
    _client->Hide();
    Log(": CREATED");
}

Engine::Vec2 ABannerUnit::AdSizeInDp() const
{
    return AdSizeInPixels() * Native::ConvertPixelsToDp(1);
}

bool ABannerUnit::SetVisibility(bool setToVisible)
{
    // Asking for the current state answers false and sends no impression. After destruction
    // _visible isn't touched at all.
    if (_destroyed || std::exchange(_visible, setToVisible) == setToVisible)
        return false;

    setToVisible ? _client->Show() : _client->Hide();
    if (setToVisible)
        EmitShowImpression();
    return true;
}

void ABannerUnit::RequestAd()
{
    // Raised before the load, so that the Requested state is set before any answer given inside
    // LoadAd.
    OnAdRequested.Raise();
    _client->LoadAd();
}

void ABannerUnit::DestroyAdUnit()
{
    if (std::exchange(_destroyed, true))
        return;
    // Set directly, since the virtual SetVisibility could start a timer or request an ad in a unit
    // that is going away.
    _visible = false;
    _client->Hide();
    ARetryingUnit::DestroyAdUnit();
}

void ABannerUnit::HandleOnAdLoaded()
{
    const std::string adapter = MediationAdapterClassName();
    Log(": RECEIVED from (" + adapter + ")");
    // Once set, the size stays, so IsLoaded remains true even when a later load fails.
    if (!_sizeInPixels)
        _sizeInPixels = Engine::Vec2{_client->GetWidthInPixels(), _client->GetHeightInPixels()};
    StopRetrying();
    _paidEventHandler.TrySendEvent(adapter);
    RaiseAdLoaded(adapter);
}

void ABannerUnit::EmitShowImpression()
{
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Show);
}

std::shared_ptr<FooterUnit> FooterUnit::Create(const CtorData& data)
{
    auto unit = std::make_shared<FooterUnit>(data);
    unit->Begin();
    return unit;
}

bool FooterUnit::SetVisibility(bool setToVisible)
{
    const bool changed = ABannerUnit::SetVisibility(setToVisible);
    // Done even when the visibility didn't change: showing a visible footer again can still start
    // an idle timer.
    if (Timers.RefreshTimer)
        CurrentlyVisible() ? ResumeRefresh() : PauseRefresh();
    return changed;
}

int FooterUnit::ImpressionCount() const
{
    return EventManager::Instance().GetCounters().ImpressionBanner;
}

void FooterUnit::HandleOnAdOpening()
{
    EventManager::Instance().EmitClickBanner();
}

// The time that the load took counts against the refresh, but every ad gets its minimum on the screen.
void FooterUnit::HandleOnAdLoaded()
{
    ABannerUnit::HandleOnAdLoaded();
    // With a refresh of 30s, a load that took 4.3s leaves 25.7s, rounded up to 26s. One that took
    // 25s leaves 5s, raised to the minimum of 10s.
    const double remaining = RefreshTimeInSeconds() - Timers.SecondsSince(LoadingState::Requested);
    _currentRefreshTime = static_cast<float>(std::ceil(std::max<double>(MinimumRefreshTimeInSeconds, remaining)));

    // A hidden footer's timer is left idle, and ResumeRefresh starts it with the stored time once
    // the footer is shown.
    if (Timers.RefreshTimer && CurrentlyVisible())
        Timers.RefreshTimer->Start(_currentRefreshTime);
    else if (Timers.RefreshTimer)
        Timers.RefreshTimer->Stop();
}

void FooterUnit::EmitShowImpression()
{
    ABannerUnit::EmitShowImpression();
    EventManager::Instance().EmitImpressionBanner();
}

void FooterUnit::PauseRefresh()
{
    if (Timers.RefreshTimer->Pause())
        Debug::Log(
            fmt::format("{0}: PAUSED Refresh Timer ({1}s)", LogName(), Timers.RefreshTimer->RemainingTimeInSeconds()));
}

void FooterUnit::ResumeRefresh()
{
    // The load to come starts the timer itself in HandleOnAdLoaded. Starting it here as well could
    // request a second ad in the meantime.
    const bool loadIsComing = Timers.GetLoadingState() == LoadingState::Requested ||
                              (Timers.TryAgainTimer && Timers.TryAgainTimer->IsRunning());
    if (loadIsComing)
        return;
    // Resume does nothing to a timer that is already running, so repeated calls don't lengthen the
    // countdown.
    if (Timers.RefreshTimer->IsIdle())
        Timers.RefreshTimer->Start(_currentRefreshTime);
    else
        Timers.RefreshTimer->Resume();
}

std::shared_ptr<MrecUnit> MrecUnit::Create(const CtorData& data)
{
    auto unit = std::make_shared<MrecUnit>(data);
    unit->Begin();
    return unit;
}

// Passes 0 as the refresh time, so no RefreshTimer is made. The caller's value becomes the age at
// which an ad is stale.
MrecUnit::MrecUnit(const CtorData& data)
    : ABannerUnit("MrecUnit", AdvertisementType::MediumRect,
                  {data.Client, data.PaidEventsSender, 0, data.TryAgainTimeInSeconds}),
      _mrecClient(data.Client), _staleAfterSeconds(data.RefreshTimeInSeconds)
{
}

bool MrecUnit::SetVisibility(bool setToVisible)
{
    if (!ABannerUnit::SetVisibility(setToVisible))
        return false;

    const bool isStale = Timers.SecondsSince(LoadingState::Loaded) > _staleAfterSeconds;
    // With a limit of 60s, an ad loaded 75s ago is replaced on hiding, unless a request is already
    // under way. A waiting retry is stopped, as this request takes its place.
    if (!setToVisible && isStale && Timers.GetLoadingState() != LoadingState::Requested)
    {
        StopRetrying();
        RequestAd();
    }
    return true;
}

void MrecUnit::SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft)
{
    // Moves a point meant as the centre to the top left corner: an ad of 300x250 pixels at (500,
    // 400) goes to (350, 275). Before the first load the size is 0 and nothing shifts.
    const Engine::Vec2 half = shouldTransposePivotOnTopLeft ? AdSizeInPixels() / 2 : Engine::Vec2();
    _mrecClient->SetPosition(x - static_cast<int>(half.x), static_cast<int>(static_cast<float>(y) - half.y));
}

void MrecUnit::SetPositionBasedOnPercentage(float fromLeft, float fromTop)
{
    // The room is the screen in dp less the ad, so 0 and 1 put it at opposite edges. A screen of
    // 1080x1920 pixels at density 3 is 360x640 dp and leaves 60x390; fractions 0.5 and 1 then give
    // (30, 390).
    const Engine::Vec2 room = Engine::Screen().Size() / Bridge::AdmobMediation::Instance().DeviceDensity() -
                              Engine::Vec2{MrecWidth, MrecHeight};
    _mrecClient->SetPosition(static_cast<int>(std::lrint(room.x * fromLeft)),
                             static_cast<int>(std::lrint(room.y * fromTop)));
}

bool MrecUnit::ShowMediumRectWithPercentageOfScreen(float horizontalPercentage, float verticalPercentage)
{
    SetVisibility(true);
    SetPositionBasedOnPercentage(horizontalPercentage, verticalPercentage);
    return true;
}

int MrecUnit::ImpressionCount() const
{
    return EventManager::Instance().GetCounters().ImpressionMrec;
}

void MrecUnit::HandleOnAdOpening()
{
    EventManager::Instance().EmitClickMrec();
}

void MrecUnit::EmitShowImpression()
{
    ABannerUnit::EmitShowImpression();
    EventManager::Instance().EmitImpressionMrec();
}

} // namespace Tessel
