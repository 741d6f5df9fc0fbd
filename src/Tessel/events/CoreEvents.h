#pragma once

#include "Tessel/events/AdTypes.h"

#include <string>

namespace Tessel
{

/// Marks the family of events that the core mediator carries.
struct ICoreEvent
{
};

struct FooterHeightChanged : ICoreEvent
{
    explicit FooterHeightChanged(int newHeight) : NewHeight(newHeight) {}

    /// In pixels.
    const int NewHeight;
};

struct AdLoadedEvent : ICoreEvent
{
    AdLoadedEvent(AdvertisementType adType, std::string adapterClassName)
        : AdType(adType), AdapterClassName(std::move(adapterClassName))
    {
    }

    const AdvertisementType AdType;
    /// The mediation adapter that filled the ad.
    const std::string AdapterClassName;
};

} // namespace Tessel
