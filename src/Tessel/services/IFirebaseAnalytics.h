#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Tessel
{

/// Calls that are made before Firebase is ready wait for it. Each has started when it returns.
class IFirebaseAnalytics
{
public:
    virtual ~IFirebaseAnalytics() = default;

    virtual Engine::RoutineHandle SetUserPropertyAsync(std::string name, std::string property) = 0;
};

} // namespace Tessel
