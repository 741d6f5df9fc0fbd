/*
 * Turns the screen's size and safe area into a canvas scale and rectangle anchors. The scaler
 * works its factor out anew on each call, whereas the two waking components write their result
 * once.
 */
#include "table/screen/CanvasFitting.h"

#include "engine/Runtime.h"

namespace Canasta
{

using Tessel::RectTransform;

float CanvasScaler::GetScaleFactor() const
{
    const Engine::Vec2 screen = Engine::Screen().Size();
    // A geometric blend of both ratios. A screen of 824 by 2000 has ratios 2 and 2.5: a match of 0
    // gives 2, of 1 gives 2.5, and 0.5 gives about 2.24.
    return std::pow(screen.x / ReferenceSize.x, 1 - MatchWidthOrHeight) *
           std::pow(screen.y / ReferenceSize.y, MatchWidthOrHeight);
}

void GameCanvasMatchWidthOrHeight::Awake()
{
    if (auto* scaler = GetObject().Get<CanvasScaler>())
        scaler->MatchWidthOrHeight = ScreenManager::Facts().isTablet ? tabletMatch : phoneMatch;
}

void SafeArea::Awake()
{
    auto* rect = GetObject().Get<RectTransform>();
    if (!rect)
        return;
    if (!_inverse)
        return ScreenManager::AdjustForSafeArea(*rect, _oneAndAHalf);

    // A scratch rectangle takes the safe anchors, so that the real one changes nothing but its
    // lower edge, which moves up to the safe area's top.
    RectTransform safe;
    ScreenManager::AdjustForSafeArea(safe, _oneAndAHalf);
    rect->AnchorMin.y = safe.AnchorMax.y;
}

float VariousExtensions::GetParentCanvasScaleFactor(const RectTransform& rect)
{
    const auto* canvas = rect.GetObject().GetInParents<CanvasScaler>();
    return canvas ? canvas->GetScaleFactor() : 1;
}

void VariousExtensions::CopyFrom(RectTransform& rect, const RectTransform& target)
{
    rect.AnchorMin = target.AnchorMin;
    rect.AnchorMax = target.AnchorMax;
    rect.SetAnchoredPosition(target.GetAnchoredPosition());
    rect.Size = target.Size;
}

} // namespace Canasta
