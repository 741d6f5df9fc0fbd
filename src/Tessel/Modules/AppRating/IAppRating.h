#pragma once

#include "Tessel/patterns/ServiceLocator.h"

namespace Tessel
{

class EventManager;

class IAppRating
{
public:
    virtual ~IAppRating() = default;

    /// Unless the game handles it manually, the prompt waits in the queue of interruptions.
    virtual void Initialize(bool isHandledManually, EventManager& eventManager) = 0;
    /// One chance to ask, for a game that handles the prompt manually.
    virtual void TriggerEvent() = 0;
};

using AppRating = ServiceLocator<IAppRating>;

} // namespace Tessel
