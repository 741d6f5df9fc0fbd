#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

namespace Tessel
{

/// The frame time and the memory in use, in a corner of the screen.
class ProfilerOverlay final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QString report MEMBER _report NOTIFY ReportChanged)

Q_SIGNALS:
    void ReportChanged();

protected:
    void Update() override;

private:
    QString _report;
    int _frames = 0;
    float _seconds = 0;
    float _longestFrame = 0;
    Engine::QmlView _view{"qa/ui/ProfilerOverlay.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Tessel
