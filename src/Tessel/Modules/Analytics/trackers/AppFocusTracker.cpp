/*
 * Follows the current screen, the last game event and whether an interstitial is showing, all
 * through subscriptions, and uses them to name the screen when the app is paused.
 */
#include "Tessel/Modules/Analytics/trackers/AppFocusTracker.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/events/EventManager.h"

namespace Tessel::AnalyticsSystem
{

void AppFocusTracker::Awake()
{
    // Read once here because screens shown before the subscription raise nothing for this tracker.
    _lastScreen = Analytics::CurrentAppScreen();
    Analytics::OnShowScreen().Subscribe(*this, [this](AppScreen screen) { _lastScreen = screen; });
    Analytics::OnGame().Subscribe(*this, [this](GameEvent event) { _lastGameEvent = event; });
    EventManager::Instance().OnImpressionInterstitial.Subscribe(*this, [this] { _interstitialOnScreen = true; });
    EventManager::Instance().OnCloseFullScreenBanner.Subscribe(*this, [this] { _interstitialOnScreen = false; });
}

void AppFocusTracker::OnApplicationPause(bool paused)
{
    if (!paused)
        return Send(Group::AutoTracker, "zt_app_resume");
    Send(Group::AutoTracker, "zt_app_minimize");
    Send(Group::AutoTracker, "evt_sent_background", {{"screen", ScreenName()}});
}

std::string AppFocusTracker::ScreenName() const
{
    if (!_interstitialOnScreen)
        return GetAnalyticsName(_lastScreen);
    // Any event but Finish counts as the start of a game, including the initial Start.
    return _lastGameEvent == GameEvent::Finish ? "end_game_interstitial" : "start_game_interstitial";
}

} // namespace Tessel::AnalyticsSystem
