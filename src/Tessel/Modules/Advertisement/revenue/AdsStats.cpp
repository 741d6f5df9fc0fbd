/*
 * Counts desired and actual impressions for each kind of ad and sums up ad revenue, all kept
 * across runs in DataCache. The constructor loads the counters, moving them over from an older
 * JSON file if there is one, and then may subscribe to EventManager, whose events lead to the
 * register methods and to SetCumulativeLtv. The getters only read. Additions go through
 * PaidEventsHelper::Sum, so they stop at the limits of the type.
 */
#include "Tessel/Modules/Advertisement/revenue/AdsStats.h"

#include "Tessel/Modules/Advertisement/revenue/PaidEventsHelper.h"
#include "Tessel/Modules/Advertisement/revenue/SerialDic.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{
namespace
{

using Counts = AdsStats::Counts;

constexpr const char* DesiredImpressionsKey = "desired_impressions_data";
constexpr const char* ImpressionsKey = "impressions_data";
constexpr const char* CumulativeLtvKey = "cumulative_ltv";

// emplace leaves a kind that is already there alone, so counts of {Interstitial: 5} become
// Interstitial 5, MediumRect 0 and RewardedVideo 0.
void AddMissingKinds(Counts& counts)
{
    for (const ZtAdType kind : {ZtAdType::Interstitial, ZtAdType::MediumRect, ZtAdType::RewardedVideo})
        counts.emplace(kind, 0);
}

/// None when there is no old file, or when it could not be read, nor even looked at, for a reason that says nothing of
/// it: the run is abandoned over that, and the file waits for the next start.
std::optional<Counts> ReadOldFile(const Engine::Path& file)
{
    return Engine::ReadStored<std::exception>(
        [&] {
            // No value and empty counts mean different things to Load: with no value it turns to
            // the counts stored under the key, with empty counts it does not.
            if (!Engine::Files().Exists(file))
                return std::optional<Counts>();
            const std::string text = Engine::Files().Read(file);
            Counts counts = text.empty() ? Counts() : Engine::FromJsonText<DictionaryOfZtAdTypeInt>(text);
            // One kind outside Interstitial to Banner refuses the whole file, not just that entry.
            for (const auto& [kind, count] : counts)
                if (kind < ZtAdType::Interstitial || kind > ZtAdType::Banner)
                    throw std::out_of_range(
                        fmt::format("Error migrating old ZtAdType to new one, for value: {0}", Engine::EnumName(kind)));
            return std::optional(counts);
        },
        [](const Engine::TransientFileError& error) -> std::optional<Counts> {
            Engine::AbandonRunOver(error);
            return std::nullopt;
        },
        [](const std::exception& exception) -> std::optional<Counts> {
            Debug::LogException(exception);
            return Counts();
        });
}

// The old file goes only once its counts are safely on the disk under their key.
Counts Load(const char* oldFileName, const char* key)
{
    const Engine::Path oldFile = Engine::DataFolder() / oldFileName;
    const std::optional<Counts> old = ReadOldFile(oldFile);
    Counts counts = old ? *old : DataCache::LoadOrNew<Counts>(key);
    const bool isMigrating = old && !old->empty();
    AddMissingKinds(counts);

    if (isMigrating)
        DataCache::SaveData(key, counts, true);
    try
    {
        // If Save gives false, the file stays and is read again at the next start. A FileError
        // from Remove is only logged, and the counts are returned all the same.
        if (old && Engine::Prefs().Save())
            Engine::Files().Remove(oldFile);
    }
    catch (const Engine::FileError& error)
    {
        Debug::LogException(error);
    }
    return counts;
}

// An absent kind is inserted as 0 by operator[] and so becomes 1. At the largest int the count
// stays where it is.
void CountOne(Counts& counts, ZtAdType adType, const char* key)
{
    counts[adType] = PaidEventsHelper::Sum(counts[adType], 1);
    DataCache::SaveData(key, counts, true);
}

int CountOf(const Counts& counts, ZtAdType adType)
{
    return counts.count(adType) ? counts.at(adType) : 0;
}

int Total(const Counts& counts)
{
    int total = 0;
    for (const auto& [kind, count] : counts)
        total = PaidEventsHelper::Sum(total, count);
    return total;
}

// Guards the division, and also gives 0 for a negative stored count. 3 of 4 gives 0.75; the result
// is not capped, so 5 of 4 gives 1.25.
float Ratio(int impressions, int desired)
{
    return impressions > 0 && desired > 0 ? static_cast<float>(impressions) / static_cast<float>(desired) : 0;
}

} // namespace

AdsStats::AdsStats(bool shouldRegisterEvents)
    : _desiredImpressions(Load("desiredImpressionsData.json", DesiredImpressionsKey)),
      _impressions(Load("impressionsData.json", ImpressionsKey)), _cumulativeLtv(DataCache::GetLong(CumulativeLtvKey))
{
    if (!shouldRegisterEvents)
        return;

    // MediumRect has no subscription here, so its counts change only through direct calls.
    EventManager& hub = EventManager::Instance();
    hub.OnDesiredImpressionInterstitial.Subscribe(
        *this, [this] { RegisterDesiredImpressionOfAdType(ZtAdType::Interstitial); });
    hub.OnDesiredImpressionRewardedVideo.Subscribe(
        *this, [this] { RegisterDesiredImpressionOfAdType(ZtAdType::RewardedVideo); });
    hub.OnImpressionInterstitial.Subscribe(*this, [this] { RegisterImpressionOfAdType(ZtAdType::Interstitial); });
    hub.OnImpressionRewardedVideo.Subscribe(*this, [this] { RegisterImpressionOfAdType(ZtAdType::RewardedVideo); });
    hub.OnAdPaidEvent.Subscribe(*this, [this](ZtAdType, std::int64_t micros, const std::string&, const std::string&) {
        SetCumulativeLtv(PaidEventsHelper::Sum(_cumulativeLtv, micros));
    });
}

void AdsStats::SetCumulativeLtv(std::int64_t micros)
{
    _cumulativeLtv = micros;
    DataCache::SaveLong(CumulativeLtvKey, micros);
}

void AdsStats::RegisterDesiredImpressionOfAdType(ZtAdType adType)
{
    CountOne(_desiredImpressions, adType, DesiredImpressionsKey);
}

void AdsStats::RegisterImpressionOfAdType(ZtAdType adType)
{
    CountOne(_impressions, adType, ImpressionsKey);
}

// Both counters go to 0 together, so the ratio of this kind reads 0 until both have been counted
// again. Other kinds keep theirs.
void AdsStats::ResetShowRatioOfAdType(ZtAdType adType)
{
    _impressions[adType] = _desiredImpressions[adType] = 0;
    DataCache::SaveData(ImpressionsKey, _impressions, true);
    DataCache::SaveData(DesiredImpressionsKey, _desiredImpressions, true);
}

int AdsStats::GetTotalDesiredImpressionsOfAdType(ZtAdType adType) const
{
    return CountOf(_desiredImpressions, adType);
}

int AdsStats::GetTotalImpressionsOfAdType(ZtAdType adType) const
{
    return CountOf(_impressions, adType);
}

int AdsStats::GetDesiredImpressionOfAllAds() const
{
    return Total(_desiredImpressions);
}

int AdsStats::GetImpressionsOfAllAds() const
{
    return Total(_impressions);
}

float AdsStats::GetSuccessShowRatioOfAdType(ZtAdType adType) const
{
    return Ratio(CountOf(_impressions, adType), CountOf(_desiredImpressions, adType));
}

// Divides the totals instead of averaging the ratios: 1 of 2 and 9 of 10 give 10 / 12, about 0.83,
// not 0.7.
float AdsStats::GetSuccessShowRatioOfAllAds() const
{
    return Ratio(Total(_impressions), Total(_desiredImpressions));
}

} // namespace Tessel
