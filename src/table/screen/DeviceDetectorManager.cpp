/*
 * Sorts the screen into tablet or phone by its present orientation and pixel size, picks the
 * layout preset for its aspect, and then requests the matching orientation. The scene loader
 * relies on that verdict: it waits until the device has turned to it, or the wait has run out,
 * before it loads.
 */
#include "table/screen/DeviceDetectorManager.h"

#include "engine/Runtime.h"
#include "engine/scene/World.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{

using namespace Engine;

DeviceDetectorManager* DeviceDetectorManager::Instance()
{
    return PerRun<Handle<DeviceDetectorManager>>().Get();
}

bool DeviceDetectorManager::GameInLandscapeMode()
{
    return Screen().GetOrientation() == Orientation::Landscape;
}

void DeviceDetectorManager::Awake()
{
    // The older manager has to be looked up before the handle is overwritten, or the new one would
    // find and destroy itself.
    if (const DeviceDetectorManager* older = Instance())
        older->GetObject().Destroy();
    PerRun<Handle<DeviceDetectorManager>>() = this;
    DetermineScreenType();
}

void DeviceDetectorManager::DetermineScreenType()
{
    constexpr int ShortestTablet = 1300;
    const auto [shortSide, longSide] = std::minmax(Screen().width, Screen().height);
    const float aspect = static_cast<float>(longSide) / static_cast<float>(shortSide);

    _isTablet = GameInLandscapeMode() && longSide >= ShortestTablet;
    // For a phone, 1080 by 2400 gives 2.22 and takes the first preset, 1080 by 2160 gives 2.0 and
    // takes the second. A landscape screen with a long side below 1300 enters neither branch and
    // keeps the preset it had.
    if (_isTablet)
        ChooseTabletPreset(aspect);
    else if (!GameInLandscapeMode())
        _positionConfig = aspect >= 2.1 ? &mobile9195Config : aspect >= 1.87 ? &mobile918Config : &mobile916Config;

    Runtime::Current().OnOrientationRequested.Raise(_isTablet ? Orientation::Landscape : Orientation::Portrait);
    _screenSize = ScreenHelper::GetSizeOfScreenInWorldCoordinates();
}

void DeviceDetectorManager::ChooseTabletPreset(float aspect)
{
    const auto choose = [this](const PositionsConfig& config, TabletType type) {
        _positionConfig = &config;
        _tabletType = type;
    };
    // The limits lie just below the nominal ratios and must be tested from the widest down. 2560
    // by 1600 gives 1.6 and so EightByFive; an aspect below 1.3 chooses nothing.
    if (aspect >= 1.7)
        choose(tablet169Config, TabletType::SixteenByNine);
    else if (aspect >= 1.59f)
        choose(tablet58Config, TabletType::EightByFive);
    else if (aspect >= 1.3f)
        choose(tablet43Config, TabletType::FourByThree);
}

Routine DeviceDetectorManager::LoadScene()
{
    co_await WaitForRotation(_isTablet);
    co_await EndOfFrame();
    Scenes().Load(Scenes().NameOf(1), SceneMode::Single);
}

Routine DeviceDetectorManager::WaitForRotation(bool landscape)
{
    // The limit is counted in frames, not seconds: each adds 0.05 whatever its length, so the wait
    // gives up after about twenty.
    while (GameInLandscapeMode() != landscape && !WaitTimerExceeded())
    {
        _waitTimer += WaitIntervalForRotation;
        co_await NextFrame();
    }
}

} // namespace Canasta
