/*
 * Drives the scale of a panel's content and of its icons through tweens. Content tweens belong to
 * this object and icon tweens to the icon itself, so stopping one leaves the others running. Each
 * new animation first stops the earlier one on its target.
 */
#include "Tessel/Modules/CrossPromotion/ui/IconsPanelAnimations.h"

namespace Tessel
{
namespace
{

using namespace Engine;

TimeKind KindOf(bool isIgnoreTimeScale)
{
    return isIgnoreTimeScale ? TimeKind::Real : TimeKind::Game;
}

} // namespace

void IconsPanelAnimations::GrowContent(bool isIgnoreTimeScale)
{
    // Opening starts from nothing, even if it interrupts a half-finished closing.
    SetContentScale(0);
    ScaleContent(1, timeScaleOpen, easeOpen, isIgnoreTimeScale);
}

Tween IconsPanelAnimations::ShrinkContent(bool isIgnoreTimeScale)
{
    // Starts from the current scale, and returns the tween so that the caller can act on its
    // completion.
    return ScaleContent(0, timeScaleClose, easeClose, isIgnoreTimeScale);
}

void IconsPanelAnimations::PopIn(AppIconButton& icon, float delay, std::size_t iconsBefore,
                                 bool isIgnoreTimeScale) const
{
    Vanish(icon);
    Tween(icon, timeScaleOpen, std::bind_front(&AppIconButton::SetScale, &icon))
        .SetEase(easeOpen)
        .SetDelay(delay + static_cast<float>(iconsBefore) * delayBetweenIcons)
        .SetTimeKind(KindOf(isIgnoreTimeScale));
}

void IconsPanelAnimations::Vanish(AppIconButton& icon)
{
    // A tween still pending would otherwise make the icon grow again.
    KillTweens(icon);
    icon.SetScale(0);
}

Tween IconsPanelAnimations::ScaleContent(float to, float seconds, Ease ease, bool isIgnoreTimeScale)
{
    KillTweens(*this);
    return TweenValue(*this, _contentScale, to, seconds, std::bind_front(&IconsPanelAnimations::SetContentScale, this))
        .SetEase(ease)
        .SetTimeKind(KindOf(isIgnoreTimeScale));
}

void IconsPanelAnimations::SetContentScale(float scale)
{
    _contentScale = scale;
    Q_EMIT Changed();
}

} // namespace Tessel
