#pragma once

#include "Tessel/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "engine/core/Object.h"

#include <nlohmann/ordered_map.hpp>

#include <cstdint>

namespace Tessel
{

/// How often, since the installation, the app has wanted a full-screen ad and has got one, and what all ads have paid.
/// Every change is stored. A kind that is not counted reads as 0.
class AdsStats final : public IAdStatistics, private Engine::Object
{
public:
    using Counts = nlohmann::ordered_map<ZtAdType, int>;

    explicit AdsStats(bool shouldRegisterEvents);

    /// In micros, of whatever currencies.
    std::int64_t CumulativeLtv() const override { return _cumulativeLtv; }
    void SetCumulativeLtv(std::int64_t micros);

    void RegisterDesiredImpressionOfAdType(ZtAdType adType);
    void RegisterImpressionOfAdType(ZtAdType adType);
    void ResetShowRatioOfAdType(ZtAdType adType);

    int GetTotalDesiredImpressionsOfAdType(ZtAdType adType) const;
    int GetTotalImpressionsOfAdType(ZtAdType adType) const;
    int GetDesiredImpressionOfAllAds() const;
    int GetImpressionsOfAllAds() const;
    float GetSuccessShowRatioOfAdType(ZtAdType adType) const override;
    float GetSuccessShowRatioOfAllAds() const override;

private:
    Counts _desiredImpressions;
    Counts _impressions;
    std::int64_t _cumulativeLtv;
};

} // namespace Tessel
