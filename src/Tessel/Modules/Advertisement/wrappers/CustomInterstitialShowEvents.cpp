/*
 * Counts named events towards their targets and starts again when one is reached. Counts are
 * loaded on construction and then change only in memory until SaveData is called.
 */
#include "Tessel/Modules/Advertisement/wrappers/CustomInterstitialShowEvents.h"

#include "Tessel/persistence/DataCache.h"

namespace Tessel
{
namespace
{

struct Data
{
    CustomInterstitialShowEvents::Counters EventCounters;
};
BOOST_DESCRIBE_STRUCT(Data, (), (EventCounters))

} // namespace

CustomInterstitialShowEvents::CustomInterstitialShowEvents(Counters targetCounters)
    : _targets(std::move(targetCounters))
{
    LoadData();
}

bool CustomInterstitialShowEvents::RegisterEvent(const std::string& eventName)
{
    const auto target = _targets.find(eventName);
    if (target == _targets.end())
        return false;

    int& count = _counters[eventName];
    // The sum is 64-bit so that it cannot overflow. With a target of 3, two calls give false and
    // the third gives true and resets the count to 0.
    const bool isNth = count + std::int64_t{1} >= target->second;
    count = isNth ? 0 : count + 1;
    return isNth;
}

void CustomInterstitialShowEvents::SaveData() const
{
    DataCache::SaveData(DataKey, Data{_counters}, true);
}

void CustomInterstitialShowEvents::LoadData()
{
    _counters = DataCache::LoadOrNew<Data>(DataKey).EventCounters;
}

} // namespace Tessel
