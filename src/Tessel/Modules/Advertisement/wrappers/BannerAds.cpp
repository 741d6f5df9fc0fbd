/*
 * Shows and hides banners while following the bans on their kind. Show and Hide record the
 * screen's wish, while ban events only change the visibility and leave the wish alone. Bind has to
 * come first, since the unit is used without a null check. MrecAd converts a point to the unit's
 * coordinates and then takes the same path.
 */
#include "Tessel/Modules/Advertisement/wrappers/BannerAds.h"

#include "Tessel/device/Native.h"
#include "engine/stage/Camera.h"

namespace Tessel
{

bool ABannerAd::Show()
{
    // Recorded before the checks, so a show refused because of a ban is carried out once the last
    // ban is lifted.
    _wantsToBeShown = true;
    if (!IsAdUnitAllowedToBeShown() || !_unit->SetVisibility(true))
        return false;
    RaiseAdShown();
    return true;
}

bool ABannerAd::ShowOnTop()
{
    _unit->SetPositionToTop();
    return Show();
}

bool ABannerAd::ShowOnBottom()
{
    _unit->SetPositionToBottom();
    return Show();
}

void ABannerAd::ShowAdUnitIfItWantsToBeShown()
{
    if (_wantsToBeShown)
        Show();
}

void ABannerAd::Hide()
{
    // Without this, the next lifted ban would bring the ad back.
    _wantsToBeShown = false;
    SoftHide();
}

void ABannerAd::SoftHide()
{
    if (_unit->SetVisibility(false))
        RaiseAdHidden();
}

void ABannerAd::Cleanup()
{
    Hide();
    StopFollowingBans();
}

void ABannerAd::Bind(std::shared_ptr<IBannerUnit> unit)
{
    _unit = std::move(unit);
    // Drops earlier subscriptions, so binding a second unit does not leave two handlers on each
    // event.
    StopFollowingBans();
    AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(*this, [this](ZtAdType kind, const AdVisibilityBan&) {
        if (kind == _adType)
            SoftHide();
    });
    AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe(*this, [this](ZtAdType kind, const AdVisibilityBan&) {
        if (kind == _adType)
            ShowAdUnitIfItWantsToBeShown();
    });
}

void ABannerAd::StopFollowingBans()
{
    AdVisibilityBanManager::OnVisibilityBanAdded().Unsubscribe(*this);
    AdVisibilityBanManager::OnVisibilityBanRemoved().Unsubscribe(*this);
}

void MrecAd::Initialize(std::shared_ptr<IMrecUnit> unit)
{
    // Taken before the move empties the argument; the base class's shared_ptr keeps the object
    // alive.
    _mrecUnit = unit.get();
    Bind(std::move(unit));
}

bool MrecAd::Show(int x, int y, bool shouldTransposePivotToTopLeft)
{
    if (!IsAvailable())
        return false;
    // Turns y from the bottom into a distance from the top: on a screen 1920 high, 500 becomes
    // 1420, and -1420 in the editor.
    const int fromTop = Engine::Screen().height - y;
    _mrecUnit->SetPosition(x, Native::IsEditor() ? -fromTop : fromTop, shouldTransposePivotToTopLeft);
    return Show();
}

bool MrecAd::Show(float x, float y, bool pivotOnTopLeft)
{
    // Rounds to the nearest pixel, so 10.6 becomes 11, whereas the placeholder overload cuts it to
    // 10.
    return Show(static_cast<int>(std::lrint(x)), static_cast<int>(std::lrint(y)), pivotOnTopLeft);
}

bool MrecAd::Show(Engine::Vec2 placeholder, bool isCanvasOverlay)
{
    const Engine::Vec2 point = isCanvasOverlay ? placeholder : Engine::MainCamera().WorldToScreen(placeholder);
    return Show(static_cast<int>(point.x), static_cast<int>(point.y), true);
}

} // namespace Tessel
