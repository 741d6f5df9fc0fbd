#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

#include <QObject>

namespace Tessel
{

/// A QA overlay with the timers and the load state of the four units, shown while its object is active.
class TimerDebugger final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY TextChanged)

public:
    QString Text() const { return _text; }

Q_SIGNALS:
    void TextChanged();

private:
    void OnEnable() override { _view.Show(); }
    void OnDisable() override { _view.Hide(); }
    void Update() override;

    QString _text;
    Engine::QmlView _view{"Tessel/Modules/Advertisement/ui/TimerDebugger.qml", *this, Engine::UiLayer::Ads};
};

} // namespace Tessel
