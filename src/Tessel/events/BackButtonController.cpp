/*
 * On each press of the back key, raises the shared event and then calls the listener registered
 * last.
 */
#include "Tessel/events/BackButtonController.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/stage/Input.h"

namespace Tessel
{

Engine::Event<>& BackButtonController::OnBackButtonPressedEvent()
{
    // PerRun keeps one object for each type, so a type of its own keeps this event apart from
    // others.
    struct Pressed : Engine::Event<>
    {
    };
    return Engine::PerRun<Pressed>();
}

void BackButtonController::Register(Engine::Handle<IBackButtonListener> target)
{
    // Removing it first prevents duplicates and moves it to the top.
    Unregister(target.Get());
    _listeners.push_back(std::move(target));
}

void BackButtonController::Unregister(const IBackButtonListener* target)
{
    std::erase_if(_listeners, [&](const auto& listener) { return listener == target; });
}

void BackButtonController::Update()
{
    if (!Engine::Input().WentDown(Engine::Key::Back))
        return;

    try
    {
        OnBackButtonPressedEvent().Raise();
    }
    catch (const std::exception& exception)
    {
        // A failing event handler must not keep the press from the listener.
        Debug::LogException(exception);
    }

    // Destroyed listeners go first, so that back() is a live one.
    std::erase_if(_listeners, [](const auto& listener) { return !listener; });
    if (!_listeners.empty())
        _listeners.back()->OnBackButtonPressed();
}

} // namespace Tessel
