/*
 * Reports one paid impression several times over: as a Firebase event, as AppsFlyer ad revenue, on
 * Android as a second Firebase event, and last to the aggregators, which batch it. The reports
 * share one set of arguments, but the amount goes out in two units.
 */
#include "Tessel/Modules/Advertisement/revenue/PaidEventsSender.h"

#include "Tessel/Modules/Advertisement/revenue/PaidEventsHelper.h"
#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/device/Native.h"
#include "Tessel/events/EventManager.h"
#include "platform/Sdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel
{

void PaidEventsSender::SendLtvEvent(std::int64_t valueMicros, const std::string& currency, const std::string& adType,
                                    const std::string& adUnitId, const std::string& mediationAdapterClassName,
                                    int impressionCount)
{
    using Parameters = std::vector<Platform::FirebaseParameter>;
    auto& firebase = Platform::Sdk<Platform::IFirebaseAnalyticsSdk>();
    // The amount in whole units of the currency, so 2500 micros become 0.0025. The aggregators are
    // given the raw micros instead.
    const double value = PaidEventsHelper::MicroDollarsToDollars(valueMicros);
    Parameters common{{"ad_platform", AdPlatform()},
                      {"ad_unit_name", adUnitId},
                      {"ad_format", adType},
                      {"ad_source", mediationAdapterClassName},
                      {"value", value}};

    Parameters revenue{{"valuemicros", valueMicros},
                       {"currency", currency},
                       {"adunitid", adUnitId},
                       {"network", mediationAdapterClassName},
                       {"type", adType},
                       {"count", std::int64_t{EventManager::Instance().SumOfAdsImpressions()}},
                       {"count_type", std::int64_t{impressionCount}},
                       {"version", Engine::Build().version}};
    // The names in common differ from those in revenue, so the unit id, network and type go out
    // under two names each in this event.
    revenue.insert(revenue.end(), common.begin(), common.end());
    firebase.LogEvent(AdRevenueEventName, revenue);

    Analytics::LogAppsFlyerAdRevenue(mediationAdapterClassName, value, currency,
                                     {{"country", Native::CountryCode()},
                                      {"ad_unit", adUnitId},
                                      {"ad_type", adType},
                                      {"placement", ""},
                                      {"ecpm_payload", "encrypt"}});

    if (Native::IsAndroid())
    {
        // Added only now, because revenue already has a currency of its own and would have got a
        // second one when common was copied into it.
        common.push_back({"currency", currency});
        firebase.LogEvent(CustomAdImpressionEventName, common);
    }
    _controller.AggregateEvent(valueMicros, adType, mediationAdapterClassName);
}

} // namespace Tessel
