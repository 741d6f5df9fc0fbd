/*
 * Moves a panel along one axis between offset 0, its shown place, and an offset of its own size.
 * The public animations choose the axis and the two ends, and Slide runs the tween. The two
 * position functions stand apart: they only work out where a panel lies just outside its
 * container.
 */
#include "Tessel/Utilities/Layout/UiAnimation.h"

#include "engine/routines/Tween.h"

namespace Tessel::UiAnimation
{
namespace
{

void Slide(RectTransform& panel, float Engine::Vec2::*axis, float from, float to, bool appear,
           Engine::Action onComplete)
{
    // Reads the position afresh at each step and replaces one coordinate, so a change to the other
    // one during the slide is kept.
    const auto place = [&panel, axis](float offset) {
        Engine::Vec2 position = panel.GetAnchoredPosition();
        position.*axis = offset;
        panel.SetAnchoredPosition(position);
    };

    // Comes before the new tween, so that an unfinished slide does not go on writing the same
    // position.
    Engine::KillTweens(panel);
    Engine::TweenValue(panel, from, to, 0.5f, place)
        .SetEase(appear ? Engine::Ease::OutCubic : Engine::Ease::OutQuart)
        .SetTimeKind(Engine::TimeKind::Real)
        .OnComplete(std::move(onComplete));
    // Puts the panel at its start now, without waiting for the tween's first step.
    place(from);
}

} // namespace

void AnimateVerticalPanel(RectTransform& panel, bool appear, Engine::Action onComplete)
{
    const float below = -panel.Size.y;
    Slide(panel, &Engine::Vec2::y, appear ? below : 0, appear ? 0 : below, appear, std::move(onComplete));
}

void AnimateHorizontalPanel(RectTransform& panel, bool appear, Engine::Action onComplete)
{
    // Side -1 on entering and 1 on leaving both mean the left edge.
    AnimateHorizontalPanel(panel, appear, appear ? -1 : 1, std::move(onComplete));
}

void AnimateHorizontalPanel(RectTransform& panel, bool appear, int side, Engine::Action onComplete)
{
    // For a panel 300 wide, side 1 runs from 300 to 0 on entering and from 0 to -300 on leaving;
    // side -1 flips the signs.
    const float reach = side < 0 ? -panel.Size.x : panel.Size.x;
    Slide(panel, &Engine::Vec2::x, appear ? reach : 0, appear ? 0 : -reach, appear, std::move(onComplete));
}

float GetPanelHiddenBottomPositionY(const RectTransform& container, const RectTransform& panel)
{
    // Measured from an anchor at the same fraction of the container as the pivot. With pivot 0.5,
    // heights 1000 and 200 give -600: the panel's top edge meets the container's bottom edge.
    return -(container.Size.y * panel.Pivot.y + panel.Size.y * (1 - panel.Pivot.y));
}

float GetPanelHiddenTopPositionY(const RectTransform& container, const RectTransform& panel)
{
    // The mirror image: the same numbers give 600, and a pivot of 1 leaves just the panel's
    // height, 200.
    return container.Size.y * (1 - panel.Pivot.y) + panel.Size.y * panel.Pivot.y;
}

} // namespace Tessel::UiAnimation
