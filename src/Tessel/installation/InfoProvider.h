#pragma once

#include "Tessel/installation/VersionNumber.h"
#include "engine/time/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

enum class LaunchTypes
{
    Normal = 0,
    FirstLaunch = 1,
    Updated = 1025,
    Downgraded = 2049
};
BOOST_DESCRIBE_ENUM(LaunchTypes, Normal, FirstLaunch, Updated, Downgraded)

class IInfoProvider
{
public:
    virtual ~IInfoProvider() = default;

    virtual LaunchTypes LaunchType() const = 0;
    /// One entry for each change of the installed version, oldest first.
    virtual const std::vector<VersionNumber>& VersionHistory() const = 0;
    /// When each of them first ran. Stored records may leave it shorter.
    virtual const std::vector<Engine::DateTime>& FirstRunHistory() const = 0;
};

/// Decides, when it is made, what kind of launch this is, and records a change of version.
class InfoProvider final : public IInfoProvider
{
public:
    static constexpr const char* InstalledVersionKey = "inst_info_installed_version";
    static constexpr const char* VersionHistoryKey = "inst_info_version_history";
    static constexpr const char* FirstRunHistoryKey = "inst_info_first_run_history";

    struct Store
    {
        std::function<bool(const std::string&)> hasKey;
        std::function<std::optional<std::string>(const std::string&)> loadString;
        std::function<void(const std::string&, const std::string&)> saveString;
    };

    /// An installation that is older than these records counts as `emulatedFirstVersion`.
    InfoProvider(VersionNumber emulatedFirstVersion, Store store);

    static VersionNumber CurrentVersion();

    LaunchTypes LaunchType() const override { return _launchType; }
    const std::vector<VersionNumber>& VersionHistory() const override { return _versions; }
    const std::vector<Engine::DateTime>& FirstRunHistory() const override { return _firstRuns; }

private:
    void LoadHistories();
    std::optional<VersionNumber> LoadInstalledVersion() const;
    std::optional<VersionNumber> AdoptEarlierInstallation(VersionNumber emulatedFirstVersion);
    void RecordCurrentVersion();

    Store _store;
    LaunchTypes _launchType = LaunchTypes::Normal;
    std::vector<VersionNumber> _versions;
    std::vector<Engine::DateTime> _firstRuns;
};

namespace FirstInstallationTimeMigrator
{

inline constexpr const char* DataKey = "custom_event_lib_data";

/// The installation date that the custom-events library has stored, if it has and it can be read.
std::optional<Engine::DateTime> MigrateInstallationTime();

} // namespace FirstInstallationTimeMigrator
} // namespace Tessel
