#pragma once

#include "Tessel/Modules/Analytics/AnalyticsNames.h"
#include "engine/scene/Component.h"

namespace Tessel::AnalyticsSystem
{

/// Reports when the player leaves the app and from which screen, and when they return.
class AppFocusTracker final : public Engine::Component
{
protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    std::string ScreenName() const;

    AppScreen _lastScreen = AppScreen::Game;
    GameEvent _lastGameEvent = GameEvent::Start;
    bool _interstitialOnScreen = false;
};

} // namespace Tessel::AnalyticsSystem
