// Small components that fit a piece of UI to the screen. Each acts once, when it wakes.
#pragma once

#include "table/screen/ScreenManager.h"

namespace Canasta
{

/// Scales a canvas that was designed for one size to the screen.
class CanvasScaler final : public Engine::Component
{
public:
    Engine::Vec2 ReferenceSize{412, 800};
    /// 0 matches the reference width, 1 the reference height.
    float MatchWidthOrHeight = 0;

    /// Pixels of the screen to one unit of the canvas.
    float GetScaleFactor() const;
};

/// Chooses what the canvas scaler of its object matches.
class GameCanvasMatchWidthOrHeight final : public Engine::Component
{
public:
    float phoneMatch = 0;
    float tabletMatch = 1;

protected:
    void Awake() override;
};

using CanvasScalerMatchWidthOrHeightCanasta = GameCanvasMatchWidthOrHeight;

/// Anchors the rectangle of its object to the safe area or, with `inverse`, to the band above it.
class SafeArea final : public Engine::Component
{
public:
    explicit SafeArea(bool oneAndAHalf = false, bool inverse = false) : _oneAndAHalf(oneAndAHalf), _inverse(inverse) {}

protected:
    void Awake() override;

private:
    bool _oneAndAHalf;
    bool _inverse;
};

namespace VariousExtensions
{

/// 1 outside any canvas.
float GetParentCanvasScaleFactor(const Tessel::RectTransform& rect);
void CopyFrom(Tessel::RectTransform& rect, const Tessel::RectTransform& target);

} // namespace VariousExtensions
} // namespace Canasta
