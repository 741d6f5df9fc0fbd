#pragma once

#include "Tessel/Modules/Advertisement/wrappers/AdVisibilityBanManager.h"
#include "Tessel/Modules/Advertisement/wrappers/IAdWrapper.h"

#include <memory>

namespace Tessel
{

/// Remembers whether its screen wants the ad. A ban hides the ad but leaves the wish, so it comes back by itself.
class ABannerAd : public IAdWrapper, public IAdCanBeBanned
{
public:
    ZtAdType AdType() const final { return _adType; }
    IBannerUnit* GetUnit() const final { return _unit.get(); }
    bool UnitWantsToBeShown() const { return _wantsToBeShown; }
    bool IsAdUnitAllowedToBeShown() const { return AdVisibilityBanManager::CanBeShown(*this); }
    Engine::Vec2 SizeInPixels() const { return _unit->AdSizeInPixels(); }
    Engine::Vec2 SizeInDp() const { return _unit->AdSizeInDp(); }

    /// Tells whether the ad has appeared because of this call.
    bool Show();
    bool ShowOnTop();
    bool ShowOnBottom();
    void ShowAdUnitIfItWantsToBeShown();
    void Hide();
    /// Hides the ad and keeps the wish.
    void SoftHide();
    /// Hides the ad and stops following the bans.
    void Cleanup();

protected:
    ABannerAd(ZtAdType adType, std::string_view nameInLog) : IAdWrapper(nameInLog), _adType(adType) {}
    void Bind(std::shared_ptr<IBannerUnit> unit);

private:
    void StopFollowingBans();

    ZtAdType _adType;
    std::shared_ptr<IBannerUnit> _unit;
    bool _wantsToBeShown = false;
};

class FooterAd final : public ABannerAd
{
public:
    FooterAd() : ABannerAd(ZtAdType::Banner, "footer") {}
    void Initialize(std::shared_ptr<IBannerUnit> unit) { Bind(std::move(unit)); }
};

/// The rectangle that a screen places in a space of its own. Positions are screen pixels, with y from the bottom.
/// Each positioned show does nothing, and answers false, unless an ad is loaded.
class MrecAd final : public ABannerAd
{
public:
    MrecAd() : ABannerAd(ZtAdType::MediumRect, "mrec") {}
    void Initialize(std::shared_ptr<IMrecUnit> unit);

    using ABannerAd::Show;
    /// With the flag the point is the rectangle's centre; without it, its top left corner.
    bool Show(int x, int y, bool shouldTransposePivotToTopLeft);
    bool Show(float x, float y, bool pivotOnTopLeft);
    /// Centred on a placeholder, whose position is a screen point on an overlay and a point of the world otherwise.
    bool Show(Engine::Vec2 placeholder, bool isCanvasOverlay);

private:
    IMrecUnit* _mrecUnit = nullptr;
};

} // namespace Tessel
