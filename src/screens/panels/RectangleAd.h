// The ad that a panel makes room for. There is none until the ads have started.
#pragma once

#include "Tessel/Modules/Advertisement/Ads.h"

namespace Canasta::RectangleAd
{

inline constexpr Engine::Vec2 SizeInDp{300, 250};

inline bool IsLoaded()
{
    const Tessel::MrecAd* ad = Tessel::Ads::Mrec();
    return ad && ad->IsAvailable();
}

inline void Hide()
{
    if (Tessel::MrecAd* ad = Tessel::Ads::Mrec())
        ad->Hide();
}

} // namespace Canasta::RectangleAd
