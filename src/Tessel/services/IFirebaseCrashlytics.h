#pragma once

#include "engine/routines/Routine.h"

#include <exception>
#include <string>

namespace Tessel
{

class IFirebaseCore;

/// The calls that return a handle have started by then, wait for Firebase if it is not ready, and log a fault.
class IFirebaseCrashlytics
{
public:
    virtual ~IFirebaseCrashlytics() = default;

    virtual bool IsReady() const = 0;
    virtual Engine::Routine InitializeAsync(IFirebaseCore& core) = 0;
    virtual Engine::RoutineHandle LogAsync(std::string message) = 0;
    virtual Engine::RoutineHandle LogExceptionAsync(const std::exception& exception) = 0;
    virtual Engine::RoutineHandle SetUserIdAsync(std::string identifier) = 0;
    virtual Engine::RoutineHandle SetCustomKeyAsync(std::string key, std::string value) = 0;
};

} // namespace Tessel
