/*
 * Measures the screen once on waking, keeps the results in one state per run, and derives anchors
 * and world positions from them or from the live screen. For the first seconds a routine compares
 * the live safe area with the stored one; on a change it measures again and then tells the
 * listeners and the themes. The helpers at the end convert between pixels, fractions and world
 * units, with the screen's centre as zero.
 */
#include "table/screen/ScreenManager.h"

#include "Tessel/device/NativeAndroid.h"
#include "engine/core/Logger.h"
#include "engine/stage/Camera.h"
#include "engine/text/Text.h"
#include "table/themes/ThemesController.h"

namespace Canasta
{
namespace
{

using namespace Engine;

struct State
{
    ScreenManager::ScreenFacts facts;
    Event<> onRotationDetected;
};

// The answer follows from the kind of device, not from the measured size, so isTablet must be set
// before the call. It also sets the default aspect that the screen factor is divided by.
bool DetectPortrait(ScreenManager::ScreenFacts& facts)
{
    facts.defaultAspect = facts.isTablet ? ScreenManager::defaultAspectLandscape : ScreenManager::defaultAspectPortrait;
    Runtime::Current().OnOrientationRequested.Raise(facts.isTablet ? Orientation::Landscape : Orientation::Portrait);
    return !facts.isTablet;
}

Routine WatchSafeArea()
{
    constexpr double WatchSeconds = 5;
    // Real time is used for the limit, and the first check comes before the first wait.
    for (const double start = Time().Now(TimeKind::Real); Time().Now(TimeKind::Real) - start < WatchSeconds;)
    {
        if (ScreenManager::CheckSafeAreaChange())
        {
            // The facts have been renewed by now, so listeners that read them get the new values.
            ScreenManager::OnRotationDetected().RaiseGuarded();
            if (const ThemesController* themes = ThemesController::Instance())
                themes->OnChangeScreenOrientation();
        }
        co_await EndOfFrame();
    }
}

} // namespace

const ScreenManager::ScreenFacts& ScreenManager::Facts()
{
    // The same object is rewritten by each detection, so a reference that is kept shows the new
    // values. Copy it to compare old with new.
    return PerRun<State>().facts;
}

Event<>& ScreenManager::OnRotationDetected()
{
    return PerRun<State>().onRotationDetected;
}

void ScreenManager::Awake()
{
    DetectScreenFactors();
    _watch = StartRoutine(*this, WatchSafeArea());
}

void ScreenManager::DetectScreenFactors()
{
    ScreenFacts& facts = PerRun<State>().facts;
    facts.isTablet = Tessel::NativeAndroid::IsTablet();
    facts.isPortrait = DetectPortrait(facts);

    const Rect safe = facts.correctSafeArea = Screen().safeArea;
    Log().Write(LogLevel::Info,
                fmt::format("SafeAreaCalculation: (x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f}) -- ScreenW: {} "
                            "ScreenH: {} isTablet: {} isPortrait: {}",
                            safe.x, safe.y, safe.width, safe.height, Screen().width, Screen().height,
                            BoolText(facts.isTablet), BoolText(facts.isPortrait)));

    const Vec2 size = Screen().Size();
    // Pixels count upwards from the bottom. On a screen 2400 high with a safe area from 60 to
    // 2300, topNotch is 100 and notchArea 160.
    facts.topNotch = size.y - safe.Top();
    facts.notchArea = safe.y + facts.topNotch;
    // A phone of 1080 by 2400 gets about 0.80 and 1.25.
    facts.screenFactor = {size.x / size.y / facts.defaultAspect.x, size.y / size.x / facts.defaultAspect.y};
    facts.tabletAdaptationPortrait = IsTabletPortrait() ? 0.02f : 0;
}

bool ScreenManager::CheckSafeAreaChange()
{
    constexpr float Tolerance = 0.1f;
    // Must be compared before detecting, which overwrites the stored area. Only the size counts:
    // an area that merely shifts is no change.
    const Vec2 change = Screen().safeArea.Size() - Facts().correctSafeArea.Size();
    if (std::abs(change.x) <= Tolerance && std::abs(change.y) <= Tolerance)
        return false;
    Log().Write(LogLevel::Info, "SCREEN CHANGE DETECTED");
    DetectScreenFactors();
    return true;
}

void ScreenManager::AdjustForSafeArea(Tessel::RectTransform& rect, bool oneAndAHalfSafeArea)
{
    const Rect safe = Screen().safeArea;
    const Vec2 size = Screen().Size();
    const float top = safe.Top() / size.y;
    rect.AnchorMin = {safe.x / size.x, safe.y / size.y};
    // With the top at 0.95 the inset is 0.05, and half of it more lowers the anchor to 0.925. The
    // bottom inset is taken once in either case.
    rect.AnchorMax = {safe.Right() / size.x, oneAndAHalfSafeArea ? top - (1 - top) / 2 : top};
}

namespace ScreenHelper
{

Vec2 GetSizeOfScreenInWorldCoordinates(bool applySafeArea)
{
    const Rect safe = Screen().safeArea;
    // Doubling the corner's position gives the size as long as the camera is centred on the
    // world's origin.
    return ScreenToWorldPoint(applySafeArea ? Vec2{safe.Right(), safe.Top()} : Screen().Size()) * 2;
}

Vec2 GetSizeOfScreenInWorldCoordinates2()
{
    // Independent of where the camera stands, unlike the corner-based size above.
    return Screen().Size() / MainCamera().PixelsPerUnit();
}

Vec2 GetSizeOfScreenInWorldCoordinatesBottom(bool applySafeArea)
{
    const Rect safe = Screen().safeArea;
    return ScreenToWorldPoint(applySafeArea ? Vec2{safe.x, safe.y} : Vec2{}) * 2;
}

float GetPositionFromLeft(float fraction)
{
    // On a screen 10 units wide, 0 gives -5, 0.4 gives -1 and 0.5 the centre.
    return GetSizeOfScreenInWorldCoordinates().x * (fraction - 0.5f);
}

float GetPositionFromRight(float fraction)
{
    return -GetPositionFromLeft(fraction);
}

float GetPositionFromTop(float fraction, bool applySafeArea)
{
    // The sign is turned round because y grows upwards. With the safe area, 0 is its top edge
    // while 0.5 is still the screen's centre.
    return GetSizeOfScreenInWorldCoordinates(applySafeArea).y * (0.5f - fraction);
}

float GetPositionFromBottom(float fraction)
{
    return -GetPositionFromTop(fraction, false);
}

float GetSafeAreaOffset()
{
    // Takes in the insets at both top and bottom, as last detected.
    return Screen().Size().y - ScreenManager::Facts().correctSafeArea.height;
}

Vec2 WorldToViewportPoint(Vec2 point)
{
    const Vec2 pixel = MainCamera().WorldToScreen(point);
    return {pixel.x / Screen().Size().x, pixel.y / Screen().Size().y};
}

Vec2 ScreenToWorldPoint(Vec2 pixel)
{
    return MainCamera().ScreenToWorld(pixel);
}

} // namespace ScreenHelper
} // namespace Canasta
