#pragma once

#include "Tessel/events/BackButtonController.h"
#include "engine/qt/QmlView.h"

#include <QObject>

namespace Canasta
{

/// Lets the player choose two or four players for the next new game, and then removes itself.
class PlayerChoicePopup final : public QObject, public Engine::Component, public Tessel::IBackButtonListener
{
    Q_OBJECT
    Q_PROPERTY(int players READ GetPlayers CONSTANT)

public:
    static PlayerChoicePopup& Create();

    Q_INVOKABLE void four()
    {
        Engine::Guarded([this] { FourPressed(); });
    }
    Q_INVOKABLE void two()
    {
        Engine::Guarded([this] { TwoPressed(); });
    }
    Q_INVOKABLE void close()
    {
        Engine::Guarded([this] { Destroy(); });
    }
    void FourPressed();
    void TwoPressed();
    void Destroy();
    void OnBackButtonPressed() override { Destroy(); }
    static int GetPlayers();

protected:
    void Awake() override;

private:
    Engine::QmlView _view{"screens/choices/PlayerChoicePopup.qml", *this, Engine::UiLayer::Modals};
};

} // namespace Canasta
