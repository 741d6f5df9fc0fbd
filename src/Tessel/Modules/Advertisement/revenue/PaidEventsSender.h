/*
 * Declares the entry point for paid impressions, which owns the aggregator controller and lends it
 * out read-only through GetController.
 */
#pragma once

#include "Tessel/Modules/Advertisement/revenue/PaidEventsAggregators.h"
#include "Tessel/config/AdsData.h"

namespace Tessel
{

/// Reports what each impression has paid, and passes it on to the aggregators.
class PaidEventsSender
{
public:
    static constexpr const char* AdRevenueEventName = "ad_revenue";
    static constexpr const char* CustomAdImpressionEventName = "ad_impression_revenue";

    PaidEventsSender(Engine::SceneObject& parent, IRemoteConfig& remoteConfig) : _controller(parent, remoteConfig) {}

    // Has to be set before the first SendLtvEvent when the mediation is Max, since every other
    // value, None included, is reported as "AdMob".
    AdsMediationType MediationType = AdsMediationType::None;

    void SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                      const std::string& adUnitId, const std::string& mediationAdapterClassName, int impressionCount);
    const PaidEventsAggregatorController& GetController() const { return _controller; }

private:
    std::string AdPlatform() const { return MediationType == AdsMediationType::Max ? "Max" : "AdMob"; }

    PaidEventsAggregatorController _controller;
};

} // namespace Tessel
