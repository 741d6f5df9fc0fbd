#pragma once

#include "engine/routines/Routine.h"

namespace Tessel
{

/// The core finds this and its sister services through ServiceLocator, where the app puts them before the launch.
class IFirebaseCore
{
public:
    virtual ~IFirebaseCore() = default;

    /// The dependency check has ended, whatever it found.
    virtual bool IsReady() const = 0;
    /// The remote configuration has been released for its fetch.
    virtual bool CanProceedToGameplay() const = 0;
    virtual Engine::Routine InitializeAsync() = 0;
};

} // namespace Tessel
