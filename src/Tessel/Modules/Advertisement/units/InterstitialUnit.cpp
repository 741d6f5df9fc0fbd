/*
 * Shows an interstitial, runs the caller's action when it closes and requests the next ad straight
 * away.
 */
#include "Tessel/Modules/Advertisement/units/InterstitialUnit.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{

std::shared_ptr<InterstitialUnit> InterstitialUnit::Create(const CtorData& data)
{
    auto unit = std::make_shared<InterstitialUnit>(data);
    unit->Begin();
    return unit;
}

// The log calls it by AdMob's name under every back end.
InterstitialUnit::InterstitialUnit(const CtorData& data)
    : AFullscreenUnit("InterstitialUnit", "AdmobInterstitial", AdvertisementType::Interstitial, data,
                      [] { return EventManager::Instance().GetCounters().ImpressionInterstitial; })
{
}

bool InterstitialUnit::Show(Engine::Action onCloseInterstitial)
{
    // On false the given action is neither stored nor run.
    if (!IsLoaded())
        return false;
    // Stored before the ad is shown, since the ad may close inside ShowClient.
    _onClose = std::move(onCloseInterstitial);
    ShowClient();
    return true;
}

void InterstitialUnit::HandleOnAdLoaded(const std::string& adapter)
{
    Log(": RECEIVED (" + adapter + ")");
}

void InterstitialUnit::HandleOnAdOpening()
{
    Log(" HandleOnAdOpened");
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionInterstitial();
    EventManager::Instance().EmitShowInterstitial();
}

void InterstitialUnit::HandleOnAdClosed()
{
    Log(" HandleOnAdClosed");
    // Emptied before it runs, so the action runs once and one stored in the meantime isn't wiped.
    Engine::InvokeIfSet(std::exchange(_onClose, nullptr));
    Log(" Load()");
    // Drops the client whose close event is being handled; the copy in ShowClient keeps it alive
    // if Show is still running.
    RequestAd();
    Analytics::SendAdAnalytics(AdType(), AdvertisementEvent::Close);
    EventManager::Instance().EmitCloseInterstitial();
}

} // namespace Tessel
