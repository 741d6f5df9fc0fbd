#include "Tessel/Modules/Analytics/Analytics.h"

#include "Tessel/Modules/Analytics/Manager.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "engine/Runtime.h"

namespace Tessel
{
namespace
{

using namespace AnalyticsSystem;

struct CacheableEventData
{
    std::string Group;
    std::string EventId;
    AnalyticsSystem::Parameters Parameters;
};

struct AnalyticsState
{
    std::unique_ptr<AnalyticsSystem::Manager> Manager;
    std::vector<CacheableEventData> CachedEvents;
    AppScreen CurrentAppScreen = AppScreen::Game;
    GameMode CurrentGameMode = GameMode::Default;
    Engine::Event<AppScreen> OnShowScreen;
    Engine::Event<GameEvent> OnGame;
    Engine::Event<> OnDispose;
};

AnalyticsState& State()
{
    return Engine::PerRun<AnalyticsState>();
}

} // namespace

namespace AnalyticsSystem
{

Manager* CurrentManager()
{
    return State().Manager.get();
}

void Send(const std::string& group, const std::string& eventId, const Parameters& parameters)
{
    if (Manager* manager = CurrentManager())
        manager->SendEvent(group, eventId, parameters);
}

void SendFlattened(const std::string& group, const std::string& eventId)
{
    if constexpr (Config::SendDuplicatedSingleEvents)
        Send(group, eventId);
}

void SetProperty(const std::string& name, const std::string& value)
{
    if (Manager* manager = CurrentManager())
        manager->SetUserProperty(name, value);
}

} // namespace AnalyticsSystem

namespace Analytics
{

bool ManagerExists()
{
    return CurrentManager() != nullptr;
}

bool IsReady()
{
    return ManagerExists() && CurrentManager()->Inited();
}

std::vector<const IProvider*> NotInitializedProviders()
{
    return ManagerExists() ? CurrentManager()->NotInitializedProviders() : std::vector<const IProvider*>();
}

IModuleStatus* ModuleSatatusProvider()
{
    return CurrentManager();
}

AppScreen CurrentAppScreen()
{
    return State().CurrentAppScreen;
}

void SetCurrentAppScreen(AppScreen screen)
{
    State().CurrentAppScreen = screen;
}

Tessel::GameMode CurrentGameMode()
{
    return State().CurrentGameMode;
}

void SetCurrentGameMode(Tessel::GameMode mode)
{
    State().CurrentGameMode = mode;
}

Engine::Event<AppScreen>& OnShowScreen()
{
    return State().OnShowScreen;
}

Engine::Event<GameEvent>& OnGame()
{
    return State().OnGame;
}

Engine::Event<>& OnDispose()
{
    return State().OnDispose;
}

void SendOrCacheEvent(std::string group, std::string eventId, Parameters parameters)
{
    if (ManagerExists())
        Send(group, eventId, parameters);
    else
        State().CachedEvents.push_back({std::move(group), std::move(eventId), std::move(parameters)});
}

} // namespace Analytics
} // namespace Tessel
