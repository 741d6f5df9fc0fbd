/*
 * Two components that check the grid on their own object at every update, one fitting the column
 * count to its width, the other its cell measures to the screen's shape. Each remembers what it
 * last saw and raises OnChanged only after a change, so views need not lay out again every time.
 */
#include "Tessel/Utilities/Layout/GridLayoutAdapters.h"

#include "engine/Runtime.h"

namespace Tessel
{

void FlexibleColumnsGridLayoutAdapter::Update()
{
    auto* grid = GetObject().Get<GridLayout>();
    if (!grid)
        return;

    // Each column is counted with one gap: width 500, padding 20, cells of 100 and spacing 10 give
    // floor(480 / 110) = 4.
    const float fitting =
        std::floor((grid->Size.x - grid->Padding.Horizontal()) / (grid->CellSize.x + grid->Spacing.x));
    // Limited while still a float, because a zero divisor can give infinity, which ends at
    // MaxColumnsCount, or NaN, which fails the comparison and takes MinColumnsCount.
    const int limited =
        fitting >= MinColumnsCount ? static_cast<int>(std::min<float>(fitting, MaxColumnsCount)) : MinColumnsCount;
    const int columns = std::max(limited, 1);
    // The stored count starts at 0 and columns is at least 1, so the first pass with a grid
    // applies its result.
    if (std::exchange(_lastColumnsCount, columns) != columns)
    {
        grid->FixedColumnCount = columns;
        grid->OnChanged.Raise();
    }
}

// A screen of 1080 by 2160 gives 0.5, which counts as narrow; 1080 by 1920 gives 0.5625, which
// does not.
float NarrowScreenGridLayoutAdapter::Aspect()
{
    const Engine::Vec2 size = Engine::Screen().Size();
    return size.x / size.y;
}

void NarrowScreenGridLayoutAdapter::Update()
{
    auto* grid = GetObject().Get<GridLayout>();
    if (!grid || Engine::Approximately(Aspect(), _lastAspect))
        return;

    _lastAspect = Aspect();
    if (const std::optional<Config>& config = IsScreenNarrow() ? Narrow : Normal)
    {
        grid->CellSize = config->CellSize;
        grid->Spacing = config->Spacing;
        grid->OnChanged.Raise();
    }
}

} // namespace Tessel
