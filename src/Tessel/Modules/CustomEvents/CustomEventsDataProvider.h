#pragma once

#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"
#include "Tessel/events/AdTypes.h"
#include "Tessel/patterns/ServiceLocator.h"

namespace Tessel
{

/// What the rules need of advertising, which puts its statistics in the ServiceLocator once they exist.
class IAdStatistics
{
public:
    virtual ~IAdStatistics() = default;

    /// Of the impressions that were wanted, the share that was shown.
    virtual float GetSuccessShowRatioOfAdType(ZtAdType adType) const = 0;
    virtual float GetSuccessShowRatioOfAllAds() const = 0;
    /// Lifetime ad revenue in micros.
    virtual std::int64_t CumulativeLtv() const = 0;
};

/// Reads the ad statistics at every call. Until there are any, every reading is 0.
class CustomEventsDataProvider final : public ICustomEventLibDataProvider
{
public:
    float InterstitialRatio() const override
    {
        return Stats() ? Stats()->GetSuccessShowRatioOfAdType(ZtAdType::Interstitial) : 0;
    }

    float AllAdsRatio() const override { return Stats() ? Stats()->GetSuccessShowRatioOfAllAds() : 0; }
    std::int64_t CumulativeLtv() const override { return Stats() ? Stats()->CumulativeLtv() : 0; }

private:
    static const IAdStatistics* Stats() { return ServiceLocator<IAdStatistics>::Instance(); }
};

} // namespace Tessel
