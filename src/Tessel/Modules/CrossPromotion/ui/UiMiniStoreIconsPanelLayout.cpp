/*
 * Works out where the mini store's icons go for a given screen and number of icons. Adapt chooses
 * one of four arrangements; the three for landscape start from LandscapePlan and change what
 * differs, while portrait is worked out separately. SpreadColumns then turns the width left over
 * into gaps, except in the scrolling row, whose gap is fixed. No result is kept between calls, so
 * a plan must be made anew when the screen or the settings change.
 */
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanelLayout.h"

#include "Tessel/device/Native.h"

namespace Tessel
{
namespace
{

using Engine::ScreenFacts;

constexpr double RowPadding = 30;

// The margin is taken off both sides: 2000 x 1000 pixels with a margin of 0.05 and a height share
// of 0.25 give 1800 x 250.
QSizeF StoreArea(const ScreenFacts& screen, double margin, double heightShare)
{
    return {screen.width * (1 - 2 * margin), screen.height * heightShare};
}

/// Spreads so many cells over the width between the paddings.
void SpreadColumns(MiniStorePlan& plan, std::size_t columns)
{
    // A count of 0 becomes one column, so the grid's column count stays positive.
    plan.Columns = std::max(1, static_cast<int>(columns));
    // Area, Padding and Cell must be set before this. An area 1800 wide with paddings of 30 and
    // nine cells of 150 leaves 390, which makes eight gaps of 48.75.
    const double spare = plan.Area.width() - 2 * plan.Padding.x() - plan.Columns * plan.Cell.width();
    plan.Spacing.setWidth(plan.Columns > 1 ? spare / (plan.Columns - 1) : 0);
}

} // namespace

MiniStorePlan UiMiniStoreIconsPanelLayout::Adapt(const ScreenFacts& screen, std::size_t iconCount) const
{
    // Portrait is tested first, so useExpandMethod matters in landscape only.
    if (screen.GetOrientation() == Engine::Orientation::Portrait)
        return AdaptToPortrait(screen, iconCount);
    if (useExpandMethod)
        return AdaptToLandscapeExpand(screen, iconCount);
    // Nine icons still stand in a fixed row; the tenth makes it scroll.
    return iconCount > IconsInARow ? AdaptToLandscapeScroll(screen, iconCount) : AdaptToLandscape(screen, iconCount);
}

MiniStorePlan UiMiniStoreIconsPanelLayout::LandscapePlan(const ScreenFacts& screen, std::size_t iconCount,
                                                         double cellShare) const
{
    // A safe area narrower than the screen is taken for a notch. The tolerance keeps rounding from
    // counting as one.
    const bool hasNotch = !Engine::Approximately(screen.safeArea.width, screen.Size().x);
    MiniStorePlan plan;
    plan.IconCount = iconCount;
    plan.Area = StoreArea(screen, hasNotch ? PercentageOffsetFromSidesNotch : PercentageOffsetFromSidesNormal,
                          Native::IsTablet() ? BGSizeBasedOnScreenHeightPercentageTablet
                                             : BGSizeBasedOnScreenHeightPercentagePhone);
    // Cells are square, with a side that follows the area's height: 250 at a share of 0.6 gives
    // 150.
    plan.Cell = QSizeF(1, 1) * plan.Area.height() * cellShare;
    plan.Padding = {RowPadding, std::trunc(0.1 * plan.Area.height())};
    plan.TapToClose = {plan.Area.width(), plan.Area.height() / 2};
    return plan;
}

MiniStorePlan UiMiniStoreIconsPanelLayout::AdaptToLandscape(const ScreenFacts& screen, std::size_t iconCount) const
{
    MiniStorePlan plan = LandscapePlan(screen, iconCount, 0.75);
    // One column for each icon, so the first and last stand at the paddings however few there are.
    SpreadColumns(plan, iconCount);
    return plan;
}

MiniStorePlan UiMiniStoreIconsPanelLayout::AdaptToLandscapeExpand(const ScreenFacts& screen,
                                                                  std::size_t iconCount) const
{
    MiniStorePlan plan = LandscapePlan(screen, iconCount, 0.6);
    plan.CanExpand = true;
    SpreadColumns(plan, IconsInARow);
    // Puts the second row just below the unexpanded area. With a height of 250 the gap is 250 - 15
    // - 150 = 85, so that row begins at 25 + 150 + 85 = 260 and shows once the height is doubled.
    plan.Spacing.setHeight(plan.Area.height() - RowPadding / 2 - plan.Cell.height());
    return plan;
}

MiniStorePlan UiMiniStoreIconsPanelLayout::AdaptToLandscapeScroll(const ScreenFacts& screen,
                                                                  std::size_t iconCount) const
{
    MiniStorePlan plan = LandscapePlan(screen, iconCount, 0.6);
    plan.IsRow = true;
    plan.Columns = static_cast<int>(iconCount);
    plan.Padding.setY(RowPadding);
    // The row may be wider than the area, so the gap is fixed; spreading 20 cells of 150 over 1800
    // would make it negative.
    plan.Spacing.setWidth(57.5);
    return plan;
}

QSizeF UiMiniStoreIconsPanelLayout::PortraitArea(const ScreenFacts& screen) const
{
    if (Native::IsIos() && Native::IsTablet())
        return StoreArea(screen, PercentageOffsetFromSidesNormalPortraitTablet,
                         BGSizeBasedOnScreenHeightPercentagePortraitTablet);

    // A 16:9 screen gives more of its height than a tall one.
    const double ratio = static_cast<double>(screen.height) / screen.width;
    // The nearer of the two ratios wins, with the border at 1.965. 1080 x 1920 (1.78) gets 0.25 *
    // 1.25 of its height and 1080 x 2400 (2.22) gets 0.25, which is 600 pixels for both.
    const bool isStout = std::abs(ratio - 1.77) < std::abs(ratio - 2.16);
    return StoreArea(screen, PercentageOffsetFromSidesNormalPortrait,
                     BGSizeBasedOnScreenHeightPercentagePortrait * (isStout ? 1.25 : 1));
}

// Two rows of three.
MiniStorePlan UiMiniStoreIconsPanelLayout::AdaptToPortrait(const ScreenFacts& screen, std::size_t iconCount) const
{
    MiniStorePlan plan;
    plan.IconCount = std::min(iconCount, MaxApps);
    plan.Area = PortraitArea(screen);
    const double gap = 0.05 * plan.Area.height();
    // Three gaps: above, between and below the two rows. A height of 600 gives gaps of 30 and
    // cells of (600 - 90) / 2 = 255.
    const double cellHeight = (plan.Area.height() - 3 * gap) / 2;
    plan.Cell = {cellHeight * 82 / 95, cellHeight};
    plan.Padding = {std::trunc(0.03 * plan.Area.width()), std::trunc(0.8 * std::trunc(gap))};
    // Three columns even for fewer icons, so the cells keep their places.
    SpreadColumns(plan, MaxApps / 2);
    plan.Spacing.setHeight(std::trunc(gap));
    plan.TapToClose = {plan.Area.width(), 0.3 * plan.Area.height()};
    return plan;
}

} // namespace Tessel
