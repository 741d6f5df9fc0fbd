#pragma once

#include "Tessel/patterns/Singletons.h"
#include "engine/core/Event.h"

#include <vector>

namespace Tessel
{

class IBackButtonListener
{
public:
    virtual ~IBackButtonListener() = default;
    virtual void OnBackButtonPressed() = 0;
};

/// The back key closes whatever the player opened last: each press goes to the newest listener alone.
class BackButtonController final : public PersistentSingletonComponent<BackButtonController>
{
public:
    /// Hears every press, before the listener does.
    static Engine::Event<>& OnBackButtonPressedEvent();

    /// Puts the listener on top, also when it is already listed. It must be an Engine::Object too, and is dropped
    /// when it is destroyed.
    void Register(Engine::Handle<IBackButtonListener> target);
    void Unregister(const IBackButtonListener* target);

protected:
    void Update() override;

private:
    std::vector<Engine::Handle<IBackButtonListener>> _listeners;
};

} // namespace Tessel
