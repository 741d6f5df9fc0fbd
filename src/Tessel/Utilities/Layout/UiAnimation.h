// Slides a panel in or out by its own size, in half a second of real time.
#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"

namespace Tessel::UiAnimation
{

/// Rises from below, or sinks.
void AnimateVerticalPanel(RectTransform& panel, bool appear, Engine::Action onComplete = {});
/// Enters from the left, or leaves to the left.
void AnimateHorizontalPanel(RectTransform& panel, bool appear, Engine::Action onComplete = {});
/// With side 1 it enters from the right or leaves to the left; with side -1 the other way round.
void AnimateHorizontalPanel(RectTransform& panel, bool appear, int side, Engine::Action onComplete = {});

float GetPanelHiddenBottomPositionY(const RectTransform& container, const RectTransform& panel);
float GetPanelHiddenTopPositionY(const RectTransform& container, const RectTransform& panel);

} // namespace Tessel::UiAnimation
