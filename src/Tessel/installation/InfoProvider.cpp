/*
 * Finds the kind of launch by comparing the running version with the stored one. The constructor
 * depends on its order: the histories are loaded first, because an unreadable installed version is
 * recovered from their last entry. When no version is found, a date stored by the custom-events
 * library can still prove an earlier installation. If the versions agree, the launch type stays
 * Normal; otherwise the running version is appended to both lists and saved.
 */
#include "Tessel/installation/InfoProvider.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/Runtime.h"

namespace Tessel
{
namespace
{

using Engine::DateTime;
using std::chrono::seconds;

/// As much of the custom-events library's record as dates the installation.
struct InstallationRecord
{
    DateTime InstalationDate = Engine::MinDate;
};
BOOST_DESCRIBE_STRUCT(InstallationRecord, (), (InstalationDate))

std::int64_t ToUnixSeconds(DateTime moment)
{
    // floor rounds towards the past on both sides of 1970: half a second before the epoch gives
    // -1, where a plain cast would give 0.
    return std::chrono::floor<seconds>(moment).time_since_epoch().count();
}

DateTime FromUnixSeconds(std::int64_t count)
{
    // Tested as whole seconds before a DateTime is made, so a wild stored number ends in an
    // exception, which LoadHistories catches, and not in a date outside the limits.
    if (count < ToUnixSeconds(Engine::MinDate) || count > ToUnixSeconds(Engine::MaxDate))
        throw std::out_of_range("A first-run date is out of range.");
    return DateTime(seconds(count));
}

void LogUnreadable(std::string_view record, const std::exception& exception)
{
    Debug::LogErrorFormat("The stored {} cannot be read: {}", record, exception.what());
}

} // namespace

InfoProvider::InfoProvider(VersionNumber emulatedFirstVersion, Store store) : _store(std::move(store))
{
    LoadHistories();
    std::optional<VersionNumber> installed = LoadInstalledVersion();
    if (!installed)
        installed = AdoptEarlierInstallation(emulatedFirstVersion);
    // An empty optional equals no version, so a first launch goes on to be recorded.
    if (installed == CurrentVersion())
        return;

    RecordCurrentVersion();
    // Recording changes the store and the lists but not this local, which still holds the earlier
    // version. With 1.4 stored, running 1.5 is Updated and running 1.3 is Downgraded.
    if (!installed)
        _launchType = LaunchTypes::FirstLaunch;
    else
        _launchType = CurrentVersion() > *installed ? LaunchTypes::Updated : LaunchTypes::Downgraded;
}

VersionNumber InfoProvider::CurrentVersion()
{
    return VersionNumber::Parse(Engine::Build().version);
}

// The two lists belong together entry by entry, so one is no use without the other.
void InfoProvider::LoadHistories()
{
    // A key without a text reads as an empty list, so it is not logged as unreadable.
    const auto listUnder = [this](const char* key) { return _store.loadString(key).value_or("[]"); };
    try
    {
        for (const std::string& text : Engine::FromJsonText<std::vector<std::string>>(listUnder(VersionHistoryKey)))
            _versions.push_back(VersionNumber::Parse(text));
        for (const std::int64_t count : Engine::FromJsonText<std::vector<std::int64_t>>(listUnder(FirstRunHistoryKey)))
            _firstRuns.push_back(FromUnixSeconds(count));
    }
    catch (const std::exception& exception)
    {
        LogUnreadable("installation history", exception);
        // The failure may come late, for instance at a date when all the versions are already in,
        // so both lists are emptied. The next recorded change then overwrites the stored lists.
        _versions.clear();
        _firstRuns.clear();
    }
}

std::optional<VersionNumber> InfoProvider::LoadInstalledVersion() const
{
    if (!_store.hasKey(InstalledVersionKey))
        return std::nullopt;
    try
    {
        return VersionNumber::Parse(_store.loadString(InstalledVersionKey).value_or(""));
    }
    catch (const std::exception& exception)
    {
        LogUnreadable("installed version", exception);
        // The last entry is the version recorded most recently, so it stands in for the unreadable
        // one. Without a history the constructor goes on to look for an earlier installation.
        return _versions.empty() ? std::nullopt : std::optional(_versions.back());
    }
}

std::optional<VersionNumber> InfoProvider::AdoptEarlierInstallation(VersionNumber emulatedFirstVersion)
{
    const std::optional<DateTime> installedOn = FirstInstallationTimeMigrator::MigrateInstallationTime();
    if (!installedOn)
        return std::nullopt;

    // Both lists start with one matching entry. If 1.4 is running and the emulated version is
    // 0.0.1, RecordCurrentVersion then saves the history 0.0.1, 1.4 and the launch counts as
    // Updated.
    _versions = {emulatedFirstVersion};
    _firstRuns = {*installedOn};
    _store.saveString(InstalledVersionKey, emulatedFirstVersion.ToString());
    return emulatedFirstVersion;
}

void InfoProvider::RecordCurrentVersion()
{
    _versions.push_back(CurrentVersion());
    _firstRuns.push_back(Engine::UtcNow());

    std::vector<std::string> versions;
    std::ranges::transform(_versions, std::back_inserter(versions), &VersionNumber::ToString);
    std::vector<std::int64_t> firstRuns;
    std::ranges::transform(_firstRuns, std::back_inserter(firstRuns), ToUnixSeconds);

    _store.saveString(InstalledVersionKey, versions.back());
    _store.saveString(VersionHistoryKey, Engine::ToJsonText(versions));
    _store.saveString(FirstRunHistoryKey, Engine::ToJsonText(firstRuns));
}

std::optional<DateTime> FirstInstallationTimeMigrator::MigrateInstallationTime()
{
    // A record that cannot be read is logged and then counts the same as a missing one, so it does
    // not stop the constructor.
    try
    {
        const auto record = DataCache::LoadData<InstallationRecord>(DataKey);
        return record ? std::optional(record->InstalationDate) : std::nullopt;
    }
    catch (const std::exception& exception)
    {
        LogUnreadable("installation date", exception);
        return std::nullopt;
    }
}

} // namespace Tessel
