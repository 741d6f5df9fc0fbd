#pragma once

#include "engine/qt/QmlView.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <QObject>

namespace Canasta
{

/// What the player sees while the gate is closed. It fades in slowly, so that a short wait shows next to nothing.
class LoadingPanel final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(float overlayAlpha READ OverlayAlpha NOTIFY OverlayChanged)
    Q_PROPERTY(QString dots READ Dots NOTIFY DotsChanged)

public:
    void Initialize();

    float OverlayAlpha() const { return _overlayAlpha; }
    QString Dots() const { return _dots; }

Q_SIGNALS:
    void OverlayChanged();
    void DotsChanged();

protected:
    void OnEnable() override { _view.Show(); }
    void OnDisable() override { _view.Hide(); }

private:
    Engine::Routine AnimateDots();
    Engine::Routine ShowDots(qsizetype count);

    float _overlayAlpha = 1;
    QString _dots = ".";
    Engine::QmlView _view{"screens/startup/LoadingPanel.qml", *this, Engine::UiLayer::Panels};
};

} // namespace Canasta
