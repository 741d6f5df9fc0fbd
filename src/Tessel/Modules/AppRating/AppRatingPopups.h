// How each platform asks for a rating.
#pragma once

#include "engine/core/Event.h"

#include <memory>

namespace Tessel
{

class IAppRatingPopup
{
public:
    virtual ~IAppRatingPopup() = default;
    virtual void ShowRatingPopup() = 0;
};

/// A popup that tells what the player answered. The events are raised on the main thread.
class IAppRatingCustomPopup : public IAppRatingPopup
{
public:
    Engine::Event<> OnRated;
    Engine::Event<> OnNeverRemind;
    Engine::Event<> OnRemindMeLater;
};

namespace AppRatingPopupFactory
{

std::unique_ptr<IAppRatingPopup> CreateImplementation();

} // namespace AppRatingPopupFactory
} // namespace Tessel
