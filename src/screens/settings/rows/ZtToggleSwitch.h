#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Tween.h"

#include <QColor>
#include <QObject>

namespace Canasta
{

/// An on/off switch, which moves on real time.
class ZtToggleSwitch final : public QObject, public Engine::Object
{
    Q_OBJECT
    Q_PROPERTY(bool on READ IsOn NOTIFY changed)
    Q_PROPERTY(float thumb READ GetThumb NOTIFY changed)
    Q_PROPERTY(QColor trackColor READ GetTrackColor NOTIFY changed)

public:
    /// For the whole way. A switch that is part of the way there takes that much less.
    float animDuration = 0.1f;
    Engine::Color activeColor{104 / 255.0f, 221 / 255.0f, 81 / 255.0f};
    Engine::Color inactiveColor{215 / 255.0f, 215 / 255.0f, 215 / 255.0f};
    Engine::Event<bool> OnValueChanged;

    /// The game's own colours, which stand out from a cream panel.
    void UseGameColors();

    bool IsOn() const { return _on; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// From 0, which is off, to 1.
    float GetThumb() const { return _thumb; }
    QColor GetTrackColor() const;

Q_SIGNALS:
    void changed();

private:
    bool _on = false;
    float _thumb = 0;
    Engine::Color _track = inactiveColor;
};

/// Lets a button of any size flip a switch.
class SwitchToggle final : public QObject
{
    Q_OBJECT

public:
    Engine::Handle<ZtToggleSwitch> toggle;

    Q_INVOKABLE void click() const
    {
        Engine::Guarded([this] { toggle->SetIsOn(!toggle->IsOn()); });
    }
};

} // namespace Canasta
