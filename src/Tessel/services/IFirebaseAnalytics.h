#pragma once

#include "engine/routines/Routine.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel
{

class IFirebaseCore;

/// The calls that return a handle have started by then, wait for Firebase if it is not ready, and log a fault.
class IFirebaseAnalytics
{
public:
    using Parameters = std::vector<Platform::FirebaseParameter>;

    virtual ~IFirebaseAnalytics() = default;

    virtual bool IsReady() const = 0;
    virtual Engine::Routine Initialize(IFirebaseCore& core) = 0;

    /// Does not wait.
    virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual Engine::RoutineHandle LogEventAsync(std::string eventName, Parameters parameters) = 0;
    virtual Engine::RoutineHandle SetAnalyticsCollectionEnabledAsync(bool enabled) = 0;
    virtual Engine::RoutineHandle SetUserPropertyAsync(std::string name, std::string property) = 0;
    /// For a caller that must know of a fault: awaiting this throws it.
    virtual Engine::Routine SetUserPropertyOrThrow(std::string name, std::string property) = 0;
    virtual Engine::RoutineHandle SetUserIdAsync(std::string userId) = 0;
    virtual Engine::RoutineHandle SetSessionTimeoutDurationAsync(std::chrono::seconds timeout) = 0;
};

} // namespace Tessel
