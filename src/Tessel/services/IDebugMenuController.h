#pragma once

#include "engine/core/Event.h"

namespace Tessel
{

/// Decides whether this device has QA access.
class IDebugMenuController
{
public:
    virtual ~IDebugMenuController() = default;

    Engine::Event<bool> OnStatusChanged;

    /// Evaluated anew at every call.
    virtual bool IsEnabled() = 0;
    virtual void OnMenuOpenAttempt() = 0;
};

} // namespace Tessel
