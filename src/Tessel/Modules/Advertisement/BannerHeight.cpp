/*
 * Keeps a footer height in pixels for the layouts and fits a rectangle to it. The load hook starts
 * a routine that waits for the app's declination and then hands the provider a supplier holding a
 * first guess. The supplier waits for the footer, takes the height from the ads' permissions, and
 * does so again at each reinitialization.
 */
#include "Tessel/Modules/Advertisement/BannerHeight.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/Advertisement/AdsDependencies.h"
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"

namespace Tessel
{
namespace
{

Engine::Routine InstallSupplier()
{
    co_await Engine::Until([] { return AppDeclinationManager::AppDeclination() != nullptr; }, AdsPollInterval);
    const bool startsWithoutRoom = AppDeclinationManager::Required().Ads.StartWithZeroHeightFooter;
    auto& supplier = Engine::PerRun<std::optional<BannerHeightSupplier>>();
    BannerHeightProvider::Initialize(
        supplier.emplace(startsWithoutRoom ? 0 : static_cast<int>(Native::AdDefaultHeightInPx())));
}

} // namespace

BannerHeightSupplier::BannerHeightSupplier(int initialHeight) : _footerHeight(initialHeight)
{
    Engine::StartRoutine(*this, FollowAds());
}

void BannerHeightSupplier::SetFooterHeight(int pixels)
{
    // Stored before the event is raised, so a listener that asks for the height again reads the
    // new one.
    _footerHeight = pixels;
    OnFooterHeightChanged.Raise(pixels);
}

Engine::Routine BannerHeightSupplier::FollowAds()
{
    co_await Engine::Until([] { return Ads::Footer() != nullptr; }, std::chrono::milliseconds(50));
    UpdateFromAds();
    // The event speaks only of later changes, so the call above has to read the present
    // permissions first.
    Ads::Instance()->OnAdsReinitialized.Subscribe(*this, [this](const AdsPermissions&) { UpdateFromAds(); });
}

void BannerHeightSupplier::UpdateFromAds()
{
    SetFooterHeight(Ads::Instance()->GetAdsPermissions().IsFooterAllowed
                        ? static_cast<int>(std::lrint(Native::AdDefaultHeightInPx()))
                        : 0);
}

void TesselHeightProvider::BeforeSceneLoad()
{
    Engine::StartRoutine(Engine::Runtime::Current(), InstallSupplier());
}

void BannerHeightHelper::Adjust(int heightInPixels)
{
    // Pixels become dp here: at 3 pixels to a dp, a height of 150 gives 50, and a cut-out of 90
    // lifts the rectangle by 30.
    const float scale = Engine::Screen().PixelsPerDp();
    _rectangle->Pivot = {0.5f, 0};
    _rectangle->Size = {0, static_cast<float>(heightInPixels) / scale};
    _rectangle->SetAnchoredPosition(
        {_rectangle->GetAnchoredPosition().x, DeviceNotchUtility::BottomNotchHeight() / scale});
}

} // namespace Tessel
