#pragma once

#include "engine/Environment.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

namespace Tessel
{

/// Where the mini store's icons go at one opening. Lengths are in screen pixels.
struct MiniStorePlan
{
    Q_GADGET
    Q_PROPERTY(bool isRow MEMBER IsRow)
    Q_PROPERTY(int columns MEMBER Columns)
    Q_PROPERTY(QSizeF area MEMBER Area)
    Q_PROPERTY(QPointF padding MEMBER Padding)
    Q_PROPERTY(QSizeF cell MEMBER Cell)
    Q_PROPERTY(QSizeF spacing MEMBER Spacing)
    Q_PROPERTY(QSizeF tapToClose MEMBER TapToClose)
    Q_PROPERTY(double iconHeight READ IconHeight)
    Q_PROPERTY(double nameHeight READ NameHeight)
    Q_PROPERTY(double iconScale READ IconScale)

public:
    /// A row that scrolls, instead of a grid.
    bool IsRow = false;
    /// An arrow doubles the area's height, for a second row.
    bool CanExpand = false;
    /// How many of the icons it has a place for.
    std::size_t IconCount = 0;
    int Columns = 1;
    QSizeF Area{0, 0};
    /// At each side, and at the top.
    QPointF Padding;
    QSizeF Cell{0, 0};
    QSizeF Spacing{0, 0};
    QSizeF TapToClose{0, 0};

    double IconHeight() const { return 0.75 * Cell.height(); }
    double NameHeight() const { return 0.25 * Cell.height(); }
    static double IconScale() { return 1.1; }
};

/// Fits the mini store to the screen. Margins are shares of its width, and heights of its height.
struct UiMiniStoreIconsPanelLayout
{
    /// The most icons in portrait.
    static constexpr std::size_t MaxApps = 6;
    /// The most that stand side by side in landscape.
    static constexpr std::size_t IconsInARow = 9;

    /// In landscape, more icons than fit go into a second row instead of one that scrolls.
    bool useExpandMethod = false;
    double PercentageOffsetFromSidesNormal = 0.05;
    double PercentageOffsetFromSidesNotch = 0.1;
    double PercentageOffsetFromSidesNormalPortrait = 0.1;
    double PercentageOffsetFromSidesNormalPortraitTablet = 0.25;
    double BGSizeBasedOnScreenHeightPercentagePhone = 0.25;
    double BGSizeBasedOnScreenHeightPercentageTablet = 0.2;
    double BGSizeBasedOnScreenHeightPercentagePortrait = 0.25;
    double BGSizeBasedOnScreenHeightPercentagePortraitTablet = 0.25;

    MiniStorePlan Adapt(const Engine::ScreenFacts& screen, std::size_t iconCount) const;

private:
    MiniStorePlan LandscapePlan(const Engine::ScreenFacts& screen, std::size_t iconCount, double cellShare) const;
    MiniStorePlan AdaptToLandscape(const Engine::ScreenFacts& screen, std::size_t iconCount) const;
    MiniStorePlan AdaptToLandscapeExpand(const Engine::ScreenFacts& screen, std::size_t iconCount) const;
    MiniStorePlan AdaptToLandscapeScroll(const Engine::ScreenFacts& screen, std::size_t iconCount) const;
    QSizeF PortraitArea(const Engine::ScreenFacts& screen) const;
    MiniStorePlan AdaptToPortrait(const Engine::ScreenFacts& screen, std::size_t iconCount) const;
};

} // namespace Tessel
