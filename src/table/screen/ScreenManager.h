#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"

namespace Canasta
{

/// What every layout needs to know of the screen. Tablets play in landscape and phones in portrait.
class ScreenManager final : public Engine::Component
{
public:
    struct ScreenFacts
    {
        bool isTablet = false;
        bool isPortrait = true;
        /// The screen's aspect against the default one: a tall phone has x below 1 and y above.
        Engine::Vec2 screenFactor{1, 1};
        Engine::Vec2 defaultAspect;
        float tabletAdaptationPortrait = 0;
        /// In pixels: what lies above and below the safe area, and what lies above it.
        float notchArea = 0;
        float topNotch = 0;
        Engine::Rect correctSafeArea;
    };

    static constexpr Engine::Vec2 defaultAspectPortrait{0.5628458f, 1.776685f};
    static constexpr Engine::Vec2 defaultAspectLandscape{1.333333f, 0.75f};

    /// As they were last detected.
    static const ScreenFacts& Facts();
    static bool IsTabletLandscape() { return Facts().isTablet && !Facts().isPortrait; }
    static bool IsTabletPortrait() { return Facts().isTablet && Facts().isPortrait; }
    /// Raised when the safe area changes its size in the first seconds, as it does when the device turns.
    static Engine::Event<>& OnRotationDetected();

    static void DetectScreenFactors();
    /// Tells whether the size has changed, and then detects everything anew.
    static bool CheckSafeAreaChange();
    /// With `oneAndAHalfSafeArea` the top inset counts one and a half times.
    static void AdjustForSafeArea(Tessel::RectTransform& rect, bool oneAndAHalfSafeArea);

protected:
    void Awake() override;
    void OnDisable() override { _watch.Stop(); }

private:
    Engine::RoutineHandle _watch;
};

/// Turns fractions of the screen, measured from its edges, into world positions.
namespace ScreenHelper
{

/// With the safe area: twice the reach of its top right corner from the centre.
Engine::Vec2 GetSizeOfScreenInWorldCoordinates(bool applySafeArea = false);
/// From the camera's own size.
Engine::Vec2 GetSizeOfScreenInWorldCoordinates2();
/// Twice the position of the bottom left corner.
Engine::Vec2 GetSizeOfScreenInWorldCoordinatesBottom(bool applySafeArea);

float GetPositionFromLeft(float fraction);
float GetPositionFromRight(float fraction);
float GetPositionFromTop(float fraction, bool applySafeArea);
float GetPositionFromBottom(float fraction);

/// In pixels.
float GetSafeAreaOffset();
Engine::Vec2 WorldToViewportPoint(Engine::Vec2 point);
Engine::Vec2 ScreenToWorldPoint(Engine::Vec2 pixel);

} // namespace ScreenHelper
} // namespace Canasta
