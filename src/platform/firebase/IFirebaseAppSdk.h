#pragma once

#include "engine/routines/Routine.h"

#include <boost/describe.hpp>

namespace Platform
{

enum class FirebaseLogLevel
{
    Verbose,
    Debug,
    Info,
    Warning,
    Error,
    Assert
};
BOOST_DESCRIBE_ENUM(FirebaseLogLevel, Verbose, Debug, Info, Warning, Error, Assert)

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdateRequired,
                    UnavailableOther)

/// What all of Firebase's services stand on.
class IFirebaseAppSdk
{
public:
    virtual ~IFirebaseAppSdk() = default;

    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
    /// Checks what the services need on this device, and mends it where it can.
    virtual Engine::Task<DependencyStatus> CheckDependenciesAsync() = 0;
};

} // namespace Platform
