/*
 * Takes over answers from old keys, deleting each key as it is read. A second call therefore finds
 * nothing, and the caller has to store the result.
 */
#include "Tessel/Modules/Consent/providers/ConsentMigrators.h"

#include "Tessel/persistence/DataCache.h"

namespace Tessel
{
namespace
{

struct ConsentData
{
    bool ConsentGiven = false;
};
BOOST_DESCRIBE_STRUCT(ConsentData, (), (ConsentGiven))

// The key's presence alone meant consent.
std::optional<bool> TakeMarker(const std::string& key)
{
    if (!DataCache::HasData(key))
        return std::nullopt;
    DataCache::RemoveData(key);
    return true;
}

// A record that cannot be read stays where it is.
std::optional<bool> TakeRecord(const std::string& key)
{
    if (!DataCache::HasData(key))
        return std::nullopt;

    try
    {
        // A key that is present but yields no value counts as a refusal. Removal comes after
        // loading, so an exception leaves the key in place.
        const ConsentData record = DataCache::LoadData<ConsentData>(key).value_or(ConsentData{});
        DataCache::RemoveData(key);
        return record.ConsentGiven;
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

} // namespace

std::optional<bool> V2TermsMigrator::MigrateData()
{
    return TakeMarker("terms");
}

std::optional<bool> V2CcpaMigrator::MigrateData()
{
    return TakeRecord("ccpa");
}

std::optional<bool> V2DefaultConsentMigrator::MigrateData()
{
    return TakeRecord("DefaultConsentProvider");
}

std::optional<bool> V2TargetedAdsMigrator::MigrateData()
{
    const std::optional<bool> ccpa = V2CcpaMigrator::MigrateData();
    // Both records are taken before either is judged, so that the second key does not linger when
    // the first already holds a consent.
    const std::optional<bool> other = V2DefaultConsentMigrator::MigrateData();
    if (!ccpa && !other)
        return TakeMarker("gdpr");
    // A refusal in one record and a consent in the other give true; a single refusal gives false,
    // and the oldest key stays untouched.
    return ccpa.value_or(false) || other.value_or(false);
}

} // namespace Tessel
