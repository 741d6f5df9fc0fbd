#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "table/screen/PositionsConfig.h"

namespace Canasta
{

enum class TabletType
{
    None,
    FourByThree,
    EightByFive,
    SixteenByNine
};

/// Classifies the screen by its aspect and asks for the orientation to match. Its idea of a tablet is not that of
/// ScreenManager, so no scene may hold both.
class DeviceDetectorManager final : public Engine::Component
{
public:
    PositionsConfig mobile916Config, mobile918Config, mobile9195Config;
    PositionsConfig tablet43Config, tablet58Config, tablet169Config;

    /// The newest one.
    static DeviceDetectorManager* Instance();
    static bool GameInLandscapeMode();

    bool IsTablet() const { return _isTablet; }
    TabletType GetTabletType() const { return _tabletType; }
    /// Null when no preset fits.
    const PositionsConfig* PositionConfig() const { return _positionConfig; }
    Engine::Vec2 ScreenSize() const { return _screenSize; }
    bool WaitTimerExceeded() const { return _waitTimer > MaximumWaitTime; }

    void DetermineScreenType();
    /// Loads the game's scene once the device has turned, or has had its time to.
    Engine::Routine LoadScene();
    Engine::Routine WaitForRotationTablet() { return WaitForRotation(true); }
    Engine::Routine WaitForRotationMobile() { return WaitForRotation(false); }

protected:
    void Awake() override;

private:
    static constexpr float WaitIntervalForRotation = 0.05f;
    static constexpr float MaximumWaitTime = 1;

    void ChooseTabletPreset(float aspect);
    Engine::Routine WaitForRotation(bool landscape);

    bool _isTablet = false;
    TabletType _tabletType = TabletType::None;
    const PositionsConfig* _positionConfig = nullptr;
    Engine::Vec2 _screenSize;
    float _waitTimer = 0;
};

} // namespace Canasta
