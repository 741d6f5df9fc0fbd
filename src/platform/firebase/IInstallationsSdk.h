#pragma once

#include "engine/routines/Routine.h"

#include <string>

namespace Platform
{

/// The identity of this installation. A request that fails throws.
class IInstallationsSdk
{
public:
    virtual ~IInstallationsSdk() = default;

    virtual Engine::Task<std::string> GetTokenAsync(bool forceRefresh) = 0;
    virtual Engine::Task<std::string> GetIdAsync() = 0;
};

} // namespace Platform
