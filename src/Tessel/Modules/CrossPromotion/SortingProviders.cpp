/*
 * Decides which promoted games are shown and in what order. The remote sorter first picks and
 * orders the entries by its section, then passes them to the installed-apps sorter, so the rules
 * about the running app and installed games apply in both. Entries without an id are dropped
 * before any comparison by id.
 */
#include "Tessel/Modules/CrossPromotion/SortingProviders.h"

#include "Tessel/device/DeviceApps.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "engine/Runtime.h"

#include <algorithm>

namespace Tessel
{
namespace
{

void DropEmptyEntries(GameEntries& entries, const std::string& warning)
{
    // Logs the warning once for each dropped entry.
    for (auto dropped = std::erase_if(entries, std::mem_fn(&GameEntry::IsEmpty)); dropped > 0; --dropped)
        Debug::LogWarning(warning);
}

} // namespace

GameEntries InstalledAppsSortingProvider::Sort(GameEntries entries) const
{
    DropEmptyEntries(entries, "Null game entry id was found when sorting.");
    std::erase_if(entries, [](const GameEntry& entry) { return entry.Id == Engine::Build().packageId; });
    // Games not yet installed come first, and each group keeps its order: with A and C installed,
    // A, B, C, D becomes B, D, A, C.
    std::ranges::stable_partition(entries, [](const GameEntry& entry) { return !DeviceApps::IsInstalled(entry.Id); });
    return entries;
}

RemoteConfigSortingProvider::RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig)
    : _config(
          DeserializedRemoteConfigExtensions::Deserialize<ConfigData>(remoteConfig, "cp_sorting_provider", "CP_SORT")
              .value_or(ConfigData()))
{
}

GameEntries RemoteConfigSortingProvider::Sort(GameEntries entries) const
{
    DropEmptyEntries(entries, "Null game entry Id was found in local database");
    // Only a section with no ids at all falls back to the local order. One that lists games but
    // enables none gives an empty result.
    if (_config.empty())
        Debug::LogWarning("Remote config sorting providers aren't set, use local values");
    else
        entries = InRemoteOrder(entries);
    return InstalledAppsSortingProvider::Sort(std::move(entries));
}

std::vector<std::string> RemoteConfigSortingProvider::EnabledIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, enabled] : _config)
    {
        // A disabled empty id is skipped without a warning.
        if (enabled && id.empty())
            Debug::LogWarning("Null game entry was found in remote config");
        else if (enabled)
            ids.push_back(id);
    }
    return ids;
}

GameEntries RemoteConfigSortingProvider::InRemoteOrder(const GameEntries& local) const
{
    const std::vector<std::string> ids = EnabledIds();
    GameEntries ordered;
    for (const std::string& id : ids)
    {
        // Takes the first local entry with this id, so a later duplicate in the local list is left
        // out.
        if (const auto entry = std::ranges::find(local, id, &GameEntry::Id); entry != local.end())
            ordered.push_back(*entry);
        else
            Debug::LogWarningFormat("App id {0} from remote config was not found in local database entries", id);
    }
    // The ids here are the enabled ones only, so a game that the section switches off is warned
    // about too.
    for (const GameEntry& entry : local)
        if (std::ranges::find(ids, entry.Id) == ids.end())
            Debug::LogWarningFormat("App id {0} from local database was not found in remote config entries", entry.Id);
    return ordered;
}

} // namespace Tessel
