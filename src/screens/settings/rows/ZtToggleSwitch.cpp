/*
 * Flips a switch in two ways: SetIsOn slides the thumb, fades the track and raises OnValueChanged,
 * while SetIsOnWithoutNotify jumps to the end state and only tells the view. Both stop running
 * tweens first, since an old one would go on writing over the new state.
 */
#include "screens/settings/rows/ZtToggleSwitch.h"

#include "engine/qt/Convert.h"

namespace Canasta
{

using namespace Engine;

void ZtToggleSwitch::UseGameColors()
{
    activeColor = {0.11f, 0.44f, 0.29f};
    inactiveColor = {0.67f, 0.64f, 0.56f};
    // Nothing repaints the track when a colour field is set, so the present state is applied
    // again, without raising the event.
    SetIsOnWithoutNotify(_on);
}

QColor ZtToggleSwitch::GetTrackColor() const
{
    return ToQt(_track);
}

void ZtToggleSwitch::SetIsOn(bool on)
{
    if (std::exchange(_on, on) == on)
        return;

    const auto into = [this](auto& member) {
        return [this, &member](auto value) {
            member = value;
            Q_EMIT changed();
        };
    };
    const float target = on ? 1 : 0;
    // With a duration of 0.1, turning back when the thumb is at 0.25 takes 0.025 seconds, so the
    // speed stays the same.
    const float seconds = animDuration * std::abs(target - _thumb);
    KillTweens(*this);
    TweenValue(*this, _thumb, target, seconds, into(_thumb)).SetTimeKind(TimeKind::Real);
    TweenValue(*this, _track, on ? activeColor : inactiveColor, seconds, into(_track))
        .SetDelay(seconds * 0.25f)
        .SetTimeKind(TimeKind::Real);

    Q_EMIT changed();
    // Listeners already read the new state from IsOn, though the thumb is still on its way.
    OnValueChanged.Raise(on);
}

void ZtToggleSwitch::SetIsOnWithoutNotify(bool on)
{
    KillTweens(*this);
    _on = on;
    _thumb = on ? 1 : 0;
    _track = on ? activeColor : inactiveColor;
    Q_EMIT changed();
}

} // namespace Canasta
