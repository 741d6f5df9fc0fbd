#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"
#include "game/presentation/Screens.h"

#include <QObject>
#include <QRectF>

namespace Canasta
{

struct TablePlan;

/// The button that takes back the human's last meld. The game says when there is one.
class UndoUI final : public QObject, public Engine::Component, public IUndoButton
{
    Q_OBJECT
    Q_PROPERTY(QRectF area MEMBER _area NOTIFY Moved)

public:
    void SetShown(bool shown) override { _view.SetVisible(shown); }
    void SetupPositionsAndSizes(const TablePlan& plan);
    static void ButtonPress();
    Q_INVOKABLE void press() { Engine::Guarded(ButtonPress); }

Q_SIGNALS:
    void Moved();

protected:
    void Awake() override;

private:
    QRectF _area;
    Engine::QmlView _view{"screens/hud/UndoUI.qml", *this, Engine::UiLayer::Bars};
};

} // namespace Canasta
