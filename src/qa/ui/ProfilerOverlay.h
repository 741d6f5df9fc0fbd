#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

namespace Tessel
{

/// The frame time and the memory in use, at the top of the screen. The rectangle of its object, when it has one, places
/// it: its anchored position is measured down from the top edge, in pixels.
class ProfilerOverlay final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QString report MEMBER _report NOTIFY ReportChanged)
    /// In dp, from the top of the screen.
    Q_PROPERTY(double top READ GetTop NOTIFY ReportChanged)

Q_SIGNALS:
    void ReportChanged();

public:
    double GetTop() const;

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
