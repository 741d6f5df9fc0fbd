/*
 * Decides whether an interstitial may be shown, starts it, and sees that the close callback runs
 * once. The Show overloads come down to a probability, which has to pass the bans and the
 * configured limits before the unit is asked. The unit and the blocker then share one finish
 * action, and the first to call it ends the showing. A refusal runs the callback at once, as does
 * every show before Initialize.
 */
#include "Tessel/Modules/Advertisement/wrappers/InterstitialAd.h"

#include "Tessel/Modules/Advertisement/config/AdsConfig.h"
#include "Tessel/Modules/Advertisement/ui/AdsUi.h"
#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "engine/core/Random.h"

namespace Tessel
{

void InterstitialAd::Initialize(std::shared_ptr<IInterstitialUnit> unit, const ICustomEventLib& customEvents,
                                const AdsConfig& adsConfig, AdsUi& adsUi)
{
    _unit = std::move(unit);
    _customEvents = &customEvents;
    _rules = adsConfig.RemoteData;
    _adsUi = &adsUi;
    // Rebuilds the counter with the new targets and reloads its saved counts.
    _customShowEvents.emplace(_rules.InterstitialEvents);
    _lastShowTime.reset();
}

bool InterstitialAd::Show(InterstitialShowEvent showEvent, Engine::Action onClose)
{
    return Show(_rules.GetInterstitialProbability(showEvent), std::move(onClose));
}

bool InterstitialAd::Show(float probability, Engine::Action onClose)
{
    // Tested before the limits, so a request made during a showing uses up no draw.
    const bool isBusy = _latestShowing && !_latestShowing->finished;
    if (isBusy || !IsAllowedToShowInterstitial(probability))
        return Refuse(onClose);

    InvokeSafely("OnDesiredImpressionInterstitial",
                 [] { EventManager::Instance().EmitDesiredImpressionInterstitial(); });
    return ShowInterstitialInternal(std::move(onClose));
}

bool InterstitialAd::Show(const std::string& eventName, Engine::Action onClose)
{
    if (const std::optional<float> probability = _rules.GetInterstitialProbability(eventName))
        return Show(*probability, std::move(onClose));
    // Only names without a configured probability are counted. The Nth is certain to pass the
    // draw, but the bans and the limits still apply.
    if (_customShowEvents && _customShowEvents->RegisterEvent(eventName))
        return Show(1.0f, std::move(onClose));
    return Refuse(onClose);
}

bool InterstitialAd::IsBelowProbability(float probability)
{
    // The range starts above zero so that a probability of 0 cannot pass, and ends at 1 so that a
    // probability of 1 does.
    return Engine::Random().Range(0.001f, 1.0f) <= probability;
}

bool InterstitialAd::IsAllowedToShowInterstitial(float probability) const
{
    const bool isTooSoon =
        _lastShowTime && Engine::LocalNow() - *_lastShowTime < Engine::Duration(_rules.MinSecondsBetweenInterstitials);
    // The null test comes first because later terms use the pointer. With a minimum of 30 seconds,
    // a request 20 seconds after the last show is refused; before the first show there is no wait.
    return _customEvents && AdVisibilityBanManager::CanBeShown(*this) && IsBelowProbability(probability) &&
           _customEvents->TotalStartGame() >= _rules.MinGamesStartedSinceInstall &&
           _customEvents->NumDaysSinceInstallation() >= _rules.MinDaysSinceInstall &&
           _customEvents->NumSessionsPlayedSinceInstallation() >= _rules.MinAppLaunchesSinceInstall && !isTooSoon;
}

bool InterstitialAd::ShowInterstitialInternal(Engine::Action onClose)
{
    if (!_unit)
        return Refuse(onClose);

    // The unit and the blocker may both report, late or twice, so each show has its own record of having finished.
    const auto showing = _latestShowing = std::make_shared<Showing>(Showing{std::move(onClose)});
    // The action shares ownership of its record, so a late report still finds its own showing,
    // even when a newer one has replaced _latestShowing.
    const Engine::Action finish = [this, showing] { HandleOnAdHidden(*showing); };

    bool accepted = false;
    InvokeSafely("Show", [&] { accepted = _unit->Show(finish); });
    // An exception in the unit leaves accepted false and counts as not shown. Marking the record
    // finished makes any later report harmless. If finish has already run, the callback is not run
    // again and the show counts as started.
    if (!accepted && !std::exchange(showing->finished, true))
    {
        Debug::Log("[INTER]: Invoke onclose from not show");
        return Refuse(std::exchange(showing->onClose, nullptr));
    }

    _lastShowTime = Engine::LocalNow();
    // The unit may report the close from inside Show; a blocker put up after that would have no
    // close left to take it down.
    if (!showing->finished)
    {
        _adsUi->ShowBlocker(finish);
        RaiseAdShown();
    }
    return true;
}

void InterstitialAd::HandleOnAdHidden(Showing& showing)
{
    if (std::exchange(showing.finished, true))
        return;
    // Taken out of the record and run last, when the blocker is down and the showing is finished,
    // so the callback may ask for another ad.
    const Engine::Action onClose = std::exchange(showing.onClose, nullptr);
    RaiseAdHidden();
    _adsUi->HideBlocker();
    InvokeSafely("onClose", onClose);
}

bool InterstitialAd::Refuse(const Engine::Action& onClose) const
{
    InvokeSafely("onClose", onClose);
    return false;
}

} // namespace Tessel
