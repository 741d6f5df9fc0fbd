/*
 * Runs a rewarded show from request to close, for a ready ad or one loaded on demand. Show and
 * ForceShowFastRewarded choose the unit method, ShowThrough calls it with the callbacks built by
 * CallbacksFor, and the outcome is raised as shown or hidden. Initialize has to come first, since
 * the callbacks dereference _adsUi.
 */
#include "Tessel/Modules/Advertisement/wrappers/RewardedAd.h"

#include "Tessel/Modules/Advertisement/ui/AdsUi.h"
#include "Tessel/Modules/Advertisement/units/RewardedUnit.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{

void RewardedAd::Initialize(std::shared_ptr<IRewardedUnit> unit, bool hasFastRewardedVideos, AdsUi& adsUi)
{
    _unit = std::move(unit);
    _hasFastRewardedVideos = hasFastRewardedVideos;
    _adsUi = &adsUi;
}

bool RewardedAd::Show(RewardedActions actions)
{
    // Emitted before the availability check, so a request that ends in false is counted too.
    EventManager::Instance().EmitDesiredImpressionRewardedVideo();
    if (!IsAvailable() && !_hasFastRewardedVideos)
    {
        Debug::Log("[ZtAds]: Rewarded video not available");
        return false;
    }
    return ShowThrough(std::bind_front(&IRewardedUnit::Show, _unit), std::move(actions));
}

bool RewardedAd::ForceShowFastRewarded(RewardedActions actions)
{
    // The cast gives null for a missing unit and for another implementation of the interface; both
    // return false.
    auto* unit = dynamic_cast<RewardedUnit*>(_unit.get());
    return unit && ShowThrough(std::bind_front(&RewardedUnit::ShowFastRewarded, unit), std::move(actions));
}

bool RewardedAd::ShowThrough(const std::function<bool(RewardedAdCallbacks)>& show, RewardedActions actions)
{
    const auto hasEnded = std::make_shared<bool>(false);
    const auto end = [this, hasEnded] {
        *hasEnded = true;
        RaiseAdHidden();
    };
    // If the on-demand load fails inside this call, end has already set the flag and raised
    // hidden, so raising shown afterwards would leave the ad marked as open.
    if (!show(CallbacksFor(actions, end)))
        return false;

    // Offline, an on-demand ad has failed by now, and nothing would ever lift the bans that a show brings.
    if (!*hasEnded)
        RaiseAdShown();
    return true;
}

RewardedAdCallbacks RewardedAd::CallbacksFor(const RewardedActions& actions, const Engine::Action& end)
{
    // Copies the action into the callback, which may outlive the RewardedActions it came from. An
    // action left unset is skipped.
    const auto safely = [this](const char* name, auto action) {
        return [=, this](const auto&... args) {
            InvokeSafely(std::string("actions.") + name, [&] { Engine::InvokeIfSet(action, args...); });
        };
    };

    RewardedAdCallbacks callbacks;
    callbacks.OnRewardUser = safely("OnRewardUser", actions.OnRewardUser);
    callbacks.OnAdCanceled = safely("OnAdCancelled", actions.OnAdCancelled);
    callbacks.OnAdShown = [this, shown = safely("OnAdShown", actions.OnAdShown)](bool isFast) {
        shown(isFast);
        _adsUi->HideLoadingScreen();
    };
    callbacks.OnAdClosed = [this, end, closed = safely("OnAdClosed", actions.OnAdClosed)](bool isFast) {
        // An ad that fails to display closes without having opened.
        _adsUi->HideLoadingScreen();
        closed(isFast);
        end();
    };
    callbacks.OnFastAdRequested = [this, requested = safely("OnFastAdRequested", actions.OnFastAdRequested)] {
        _adsUi->ShowLoadingScreen();
        requested();
    };
    // A failed load is never followed by a normal close here, so it ends the show itself, after
    // the caller has heard the cause.
    callbacks.OnFastAdFailed = [this, end, failed = safely("OnFastAdFailed", actions.OnFastAdFailed)](
                                   FastRewardedFailureCause cause, const std::string& message) {
        _adsUi->HideLoadingScreen();
        failed(cause, message);
        end();
    };
    return callbacks;
}

} // namespace Tessel
