#pragma once

#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IFirebaseAnalytics.h"

namespace Tessel
{

/// The settings of Firebase's analytics. Collection is on in the United States, and elsewhere from the moment the terms
/// are accepted. The game's own events take another road, through the Analytics facade.
class FirebaseAnalytics final : public IFirebaseAnalytics, public Singleton<FirebaseAnalytics>, public Engine::Object
{
public:
    static constexpr std::chrono::minutes SessionTimeout{30};

    bool IsReady() const override;
    Engine::Routine Initialize(IFirebaseCore& core) override;
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    Engine::RoutineHandle LogEventAsync(std::string eventName, Parameters parameters) override;
    Engine::RoutineHandle SetAnalyticsCollectionEnabledAsync(bool enabled) override;
    Engine::RoutineHandle SetUserPropertyAsync(std::string name, std::string property) override;
    Engine::Routine SetUserPropertyOrThrow(std::string name, std::string property) override;
    Engine::RoutineHandle SetUserIdAsync(std::string userId) override;
    Engine::RoutineHandle SetSessionTimeoutDurationAsync(std::chrono::seconds timeout) override;

    int EventsSentCount() const { return _eventsSentCount; }

private:
    std::atomic<const IFirebaseCore*> _firebaseCore = nullptr;
    int _eventsSentCount = 0;
};

} // namespace Tessel
