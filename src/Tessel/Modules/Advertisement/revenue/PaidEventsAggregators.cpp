/*
 * Adds up ad revenue and sends it as one event once the sum reaches a threshold, to Firebase and,
 * if the remote config allows it, to Facebook. The controller hands an impression to each live
 * aggregator, which adds it to its own data and then either sends and clears them or stores them.
 * An aggregator loads what was stored when it is made, so a sum goes on growing after a restart.
 * Thresholds are read at the start and after each config fetch.
 */
#include "Tessel/Modules/Advertisement/revenue/PaidEventsAggregators.h"

#include "Tessel/Modules/Advertisement/revenue/PaidEventsHelper.h"
#include "Tessel/Utilities/StringExtensions.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "platform/Sdk.h"
#include "platform/facebook/IFacebookSdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel
{
namespace
{

void Grow(std::int64_t& total, std::int64_t micros)
{
    total = PaidEventsHelper::Sum(total, micros);
}

/// Up to two decimals, with no needless zero: ".1" for a dime.
std::string ShortDollars(double dollars)
{
    std::string text = fmt::format("{}", std::round(dollars * 100) / 100);
    return text.starts_with('0') ? text.substr(1) : text;
}

} // namespace

template <class PaidData>
APaidEventsAggregator<PaidData>::APaidEventsAggregator() : _data(DataCache::LoadOrNew<PaidData>(PaidData::PrefsKey))
{
}

// With a threshold of 100000 micros, 60000 is stored; 50000 more makes 110000, and the whole of it
// is sent, with no remainder kept. The data are saved only when nothing was sent, since a send
// removes the stored copy.
template <class PaidData>
void APaidEventsAggregator<PaidData>::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                                     const std::string& mediationAdapterClassName)
{
    _data.Add(valueMicros, adType, mediationAdapterClassName);
    if (!EvaluateAndSendEvent(false))
        DataCache::SaveData(PaidData::PrefsKey, _data, true);
}

template <class PaidData>
bool APaidEventsAggregator<PaidData>::EvaluateAndSendEvent(bool force)
{
    if (_data.TotalMicros == 0 || !(force || ShouldSendEvent()))
        return false;
    // Send comes first because it reads _data, and if it throws, the sum is still there. Then both
    // copies must go, in memory and stored, or the same revenue would be sent again.
    Send(_data);
    ClearData();
    DataCache::RemoveData(PaidData::PrefsKey);
    return true;
}

template <class PaidData>
std::string APaidEventsAggregator<PaidData>::DescribeData() const
{
    return DataCache::Serialize(_data, true);
}

// 0.1 dollars becomes 100000 micros. A lower threshold sends nothing by itself; the sum is
// compared with it at the next event.
template <class PaidData>
void APaidEventsAggregator<PaidData>::SetThreshold(double dollars)
{
    _threshold = PaidEventsHelper::DollarsToMicroDollars(dollars);
    Debug::Log(fmt::format("[LTV] {0} updated threshold to ${1} or micro${2}", Engine::ShortTypeName(typeid(*this)),
                           ShortDollars(dollars), _threshold));
}

// The member definitions are in this file alone, so each PaidData type needs its own instantiation
// here for other files to link.
template class APaidEventsAggregator<FirebasePaidData>;
template class APaidEventsAggregator<FacebookPaidData>;

void FirebasePaidData::Add(std::int64_t micros, const std::string& adType, const std::string& adapter)
{
    Grow(TotalMicros, micros);
    Grow(PerNetwork[FirebasePaidEventsAggregator::EnsureClassNameOnly(adapter)], micros);
    Grow(PerType[adType], micros);
}

void FacebookPaidData::Add(std::int64_t micros, const std::string&, const std::string&)
{
    Grow(TotalMicros, micros);
}

std::string FirebasePaidEventsAggregator::EnsureClassNameOnly(const std::string& name)
{
    return StringExtensions::StripNamespace(name);
}

void FirebasePaidEventsAggregator::Send(const FirebasePaidData& data) const
{
    std::vector<Platform::FirebaseParameter> parameters{{TotalParameterKey, data.TotalMicros}};
    for (const auto* sums : {&data.PerType, &data.PerNetwork})
        for (const auto& [name, micros] : *sums)
            parameters.push_back({name, micros});
    Platform::Sdk<Platform::IFirebaseAnalyticsSdk>().LogEvent(EventName, parameters);
}

// Sends below the threshold too, as force is set. A call with paused false does nothing.
void FirebasePaidEventsAggregator::OnApplicationPause(bool paused)
{
    if (paused && Native::IsIos())
        EvaluateAndSendEvent(true);
}

void FirebasePaidEventsAggregator::OnApplicationQuit()
{
    if (Native::IsAndroid())
        EvaluateAndSendEvent(true);
}

void FacebookPaidEventsAggregator::Send(const FacebookPaidData& data) const
{
    Platform::Sdk<Platform::IFacebookSdk>().LogPurchase(PaidEventsHelper::MicroDollarsToDollars(data.TotalMicros),
                                                        "USD", {{"source", "aggregated_ad_revenue"}});
}

// The lambda and the routine hold remoteConfig by reference, so it has to outlive them.
PaidEventsAggregatorController::PaidEventsAggregatorController(Engine::SceneObject& parent, IRemoteConfig& remoteConfig)
    : _firebase(&parent.CreateChild("PaidEventsAggregatorController").Add<FirebasePaidEventsAggregator>())
{
    const auto update = [this, &remoteConfig] { Engine::StartRoutine(*this, UpdateThresholdAsync(remoteConfig)); };
    update();
    remoteConfig.OnConfigFetched.Subscribe(*this, update);
}

void PaidEventsAggregatorController::AggregateEvent(std::int64_t valueMicros, const std::string& adType,
                                                    const std::string& mediationAdapterClassName)
{
    for (IPaidEventsAggregator* aggregator : Aggregators())
        aggregator->AggregateEvent(valueMicros, adType, mediationAdapterClassName);
}

// _facebook is null while the config does not allow it, and is left out. The pointers are not
// owned, and Facebook's dies when the config turns it off, so they must not be kept.
std::vector<IPaidEventsAggregator*> PaidEventsAggregatorController::Aggregators() const
{
    std::vector<IPaidEventsAggregator*> aggregators{_firebase.Get(), _facebook.get()};
    std::erase(aggregators, nullptr);
    return aggregators;
}

Engine::Routine PaidEventsAggregatorController::UpdateThresholdAsync(const IRemoteConfig& remoteConfig)
{
    using Section = AdRevenueRemoteConfigData;
    const std::optional<Section> section =
        co_await DeserializedRemoteConfigExtensions::DeserializeAsync<Section>(remoteConfig, Section::KeyName, "LTV");
    const Section data = section.value_or(Section());

    if (data.ShouldSendToFacebookAsIap && !_facebook)
    {
        Debug::Log(
            "[LTV] PaidEventsAggregatorController registering FacebookPaidEventsAggregator because settings allow it");
        _facebook = std::make_unique<FacebookPaidEventsAggregator>();
    }
    else if (!data.ShouldSendToFacebookAsIap && _facebook)
    {
        Debug::Log("[LTV] PaidEventsAggregatorController removing FacebookPaidEventsAggregator because settings do not "
                   "allow it");
        // Only the object goes: an unsent sum stays in the cache, and a later
        // FacebookPaidEventsAggregator loads it.
        _facebook.reset();
    }

    // Runs after the change above, so that a new Facebook aggregator gets its threshold in the
    // same pass.
    for (IPaidEventsAggregator* aggregator : Aggregators())
        aggregator->UpdateThreshold(data);
}

} // namespace Tessel
