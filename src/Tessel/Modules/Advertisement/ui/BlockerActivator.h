#pragma once

#include "engine/core/Event.h"
#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

#include <QColor>
#include <QObject>

namespace Tessel
{

/// Takes every tap while an interstitial is opening. Should the ad never open, a tap lets the player go on.
class BlockerActivator final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QColor debugColor READ DebugColor NOTIFY DebugColorChanged)

public:
    static constexpr float TimeoutInSeconds = 3;

    explicit BlockerActivator(std::string qmlFile) : _view(std::move(qmlFile), *this, Engine::UiLayer::Ads) {}

    void Show(Engine::Action onTap);
    void Hide(bool withCallback);
    float ElapsedTime() const;
    bool ShouldHandleTaps() const { return ElapsedTime() >= TimeoutInSeconds; }

    /// The debug view is red while taps are ignored, and then green.
    bool IsDebugViewOn() const { return _isVisible; }
    void ToggleVisibility() { _isVisible = !_isVisible; }
    QColor DebugColor() const { return _debugColor; }

    Q_INVOKABLE void tap();

Q_SIGNALS:
    void DebugColorChanged();

private:
    void Update() override;
    void HandleTap();

    Engine::QmlView _view;
    Engine::Action _callbackAction;
    double _blockerShownTimestamp = 0;
    bool _wasAdShown = false;
    bool _isVisible = false;
    QColor _debugColor = Qt::transparent;
};

} // namespace Tessel
