// Tells the layouts how much room the footer needs.
#pragma once

#include "Tessel/Utilities/Layout/RectTransform.h"
#include "Tessel/device/BannerHeightProvider.h"
#include "engine/routines/Routine.h"

namespace Tessel
{

/// Starts with a guess, and corrects it once the ads know whether a footer is allowed.
class BannerHeightSupplier final : public IBannerHeightSupplier, private Engine::Object
{
public:
    explicit BannerHeightSupplier(int initialHeight);

    int FooterHeight() const override { return _footerHeight; }
    /// Announces the height also when it has not changed.
    void SetFooterHeight(int pixels);

private:
    Engine::Routine FollowAds();
    void UpdateFromAds();

    int _footerHeight;
};

namespace TesselHeightProvider
{

/// A load hook.
void BeforeSceneLoad();

} // namespace TesselHeightProvider

/// Keeps a rectangle, measured in dp, as tall as the footer and above the bottom cut-out.
class BannerHeightHelper final : public Engine::Component
{
public:
    explicit BannerHeightHelper(RectTransform& rectangle) : _rectangle(&rectangle) {}

private:
    void Start() override { Adjust(BannerHeightProvider::FooterHeight()); }
    void OnEnable() override
    {
        BannerHeightProvider::OnFooterHeightChanged().Subscribe(*this, &BannerHeightHelper::Adjust);
    }
    void OnDisable() override { BannerHeightProvider::OnFooterHeightChanged().Unsubscribe(*this); }
    void Adjust(int heightInPixels);

    Engine::Handle<RectTransform> _rectangle;
};

} // namespace Tessel
