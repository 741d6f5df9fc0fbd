// How tall the banner along the bottom of the screen is, in pixels, so that layouts can keep clear of it.
#pragma once

#include "engine/core/Event.h"

namespace Tessel
{

class IBannerHeightSupplier
{
public:
    virtual ~IBannerHeightSupplier() = default;

    Engine::Event<int> OnFooterHeightChanged;

    virtual int FooterHeight() const = 0;
};

namespace BannerHeightProvider
{

inline constexpr const char* LastFooterHeightKey = "Game_LastFooterHeight";

/// Follows the FooterHeightChanged of the core mediator.
Engine::Event<int>& OnFooterHeightChanged();

/// Starts from the last run's height, or else the supplier's, and follows the supplier from then on.
void Initialize(IBannerHeightSupplier& supplier);
/// Until one is set, the last run's height or the device's default.
int FooterHeight();
void ForceUpdateValue(int height);
float DefaultHeightInPixels();

} // namespace BannerHeightProvider
} // namespace Tessel
