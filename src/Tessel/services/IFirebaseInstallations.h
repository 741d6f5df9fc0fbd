#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

#include <optional>
#include <string>

namespace Tessel
{

/// This installation's token and id. Each is announced once in a run; whoever comes later reads it instead.
class IFirebaseInstallations
{
public:
    virtual ~IFirebaseInstallations() = default;

    Engine::Event<std::string> OnTokenReady;
    Engine::Event<std::string> OnIdReady;

    /// None until it has been obtained.
    virtual std::optional<std::string> Token() const = 0;
    virtual std::optional<std::string> Id() const = 0;

    virtual Engine::Routine InitializeAsync() = 0;
};

} // namespace Tessel
