/*
 * Shows the popup and passes its two answers on as events. It neither stores the answer nor closes
 * itself; that is left to the listener.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

#include <QObject>

namespace Tessel
{

class EditorAttPopupView final : public QObject, public Engine::Component
{
    Q_OBJECT

public:
    Engine::Event<> OnAllowTracking;
    Engine::Event<> OnDenyTracking;

    // QML finds these methods by name at run time, so renaming one still compiles but breaks a
    // page that calls it.
    Q_INVOKABLE void allow() { OnAllowTracking.RaiseGuarded(); }
    Q_INVOKABLE void deny() { OnDenyTracking.RaiseGuarded(); }

protected:
    void Start() override { _view.Show(); }

private:
    Engine::QmlView _view{"Tessel/Modules/Consent/Att/ui/EditorAttPopupCanvas.qml", *this, Engine::UiLayer::System};
};

} // namespace Tessel
