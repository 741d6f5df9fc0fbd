/*
 * Owns the analytics state: the manager, the trackers, the waiting events, and the current screen
 * and mode. Initialize builds the manager, then the trackers, and then sends what SendOrCacheEvent
 * has stored. Send and SetProperty go through the manager and drop their input when there is none.
 */
#include "Tessel/Modules/Analytics/Analytics.h"

#include "Tessel/Modules/Analytics/Manager.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/Modules/Analytics/providers/FacebookProvider.h"
#include "Tessel/Modules/Analytics/providers/FirebaseProvider.h"
#include "Tessel/Modules/Analytics/trackers/AppFocusTracker.h"
#include "Tessel/Modules/Analytics/trackers/PlaytimeTracker.h"
#include "Tessel/Modules/Analytics/trackers/RemoteConfigVariation.h"
#include "Tessel/diagnostics/CrashReports.h"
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
    std::vector<Engine::Handle<Engine::SceneObject>> Trackers;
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

// The Facebook provider needs both its flag and a manager, as it takes the manager by reference.
// The default config with a null manager yields Firebase alone.
Manager::Providers CreateProviders(const AnalyticsConfig& config, FacebookManager* facebookManager)
{
    Manager::Providers providers;
    if (config.InitializeFirebaseProvider)
        providers.push_back(std::make_shared<FirebaseProvider>());
    if (config.InitializeFacebookProvider && facebookManager)
        providers.push_back(std::make_shared<FacebookProvider>(*facebookManager));
    return providers;
}

template <class Tracker>
Tracker& CreateTracker(const char* name)
{
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject(name);
    // The handle is kept so that Dispose can destroy the object, which is persistent.
    State().Trackers.emplace_back(&object);
    return object.Add<Tracker>();
}

void SendCachedEvents()
{
    if (State().CachedEvents.empty())
        return;
    CrashReports::Log("Anltcs sending cached events");
    // The exchange empties the stored list before the first Send, so an event cached meanwhile
    // lands in a new list and not in the one being walked.
    for (const auto& [group, eventId, parameters] : std::exchange(State().CachedEvents, {}))
        Send(group, eventId, parameters);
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
    // Decided at compile time; when the constant is false this function does nothing.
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

void Initialize(IRemoteConfig& remoteConfig, FacebookManager* facebookManager, AnalyticsConfig config)
{
    // A second call ignores its arguments. Another config takes effect only after Dispose.
    if (ManagerExists())
        return;

    const std::string& defaultUserId = Engine::Device().uniqueId;
    State().Manager = std::make_unique<Manager>(defaultUserId, config, std::make_unique<Configuration>(remoteConfig),
                                                CreateProviders(config, facebookManager));
    CreateTracker<PlaytimeTracker>("Analytics Auto Tracker");
    CreateTracker<AppFocusTracker>("Analytics App Focus Tracker");
    CreateTracker<RemoteConfigVariation>("Analytics Remote Config Variation").Initialize(remoteConfig);
    CrashReports::Log("Anltcs init");
    // Has to follow the creation of the manager: the list is emptied first, and Send would drop
    // every event without one.
    SendCachedEvents();
}

void Dispose()
{
    // The manager goes first, so whatever a tracker sends while it is destroyed is dropped. Cached
    // events, the current screen and the mode are kept.
    State().Manager.reset();
    for (const auto& tracker : std::exchange(State().Trackers, {}))
        if (tracker)
            tracker->Destroy();
    // Raised last, so handlers already find ManagerExists false.
    OnDispose().Raise();
}

bool ManagerExists()
{
    return CurrentManager() != nullptr;
}

bool IsReady()
{
    return ManagerExists() && CurrentManager()->Inited();
}

// Empty also when there is no manager, so check IsReady before reading an empty list as success.
std::vector<const IProvider*> NotInitializedProviders()
{
    return ManagerExists() ? CurrentManager()->NotInitializedProviders() : std::vector<const IProvider*>();
}

// The state owns the object, so the pointer must not be kept past Dispose.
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
    // Tests for a manager, not for IsReady: an event sent while providers are still starting goes
    // straight to the manager. After Dispose, events are cached again until the next Initialize.
    if (ManagerExists())
        Send(group, eventId, parameters);
    else
        State().CachedEvents.push_back({std::move(group), std::move(eventId), std::move(parameters)});
}

} // namespace Analytics
} // namespace Tessel
