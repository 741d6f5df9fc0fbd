// Turns what the earlier custom-events layer stored into a current record. Start-up does not run it.
#pragma once

#include "Tessel/Modules/CustomEvents/ComposedRule.h"
#include "Tessel/Modules/CustomEvents/CustomEventsData.h"
#include "engine/io/FileSystem.h"

namespace Tessel::CustomEvents::Converter
{

namespace ZtCustomPrefsPaths
{
inline constexpr const char* InstallationDate = "PrefsTimeDayInstallationCustomEvents";
inline constexpr const char* TotalTimePlayed = "PrefsTotalTimePlayed";
inline constexpr const char* StartSessionTimeStamp = "PrefsStartSessionTimeStamp";
inline constexpr const char* DailySessionTimeStamp = "PrefsDailySessionTimeStamp";
} // namespace ZtCustomPrefsPaths

struct ConvertedCondition
{
    ComposedRule Rule;
    bool Fired = false;
};

Engine::Path PathSerializationConditions();
Engine::Path PathSerializationEvents();

bool HasObsoleteData();
/// 0 for the obsolete store, and none when nothing is stored at all.
std::optional<int> GetVersion();
bool HasToBeConverted();

/// None when there is nothing to convert.
std::optional<CustomEventsData> ConvertToTheLatestVersion();
/// None after a failure, which is logged. A file that cannot be read counts as missing.
std::optional<CustomEventsData> ConvertFromObsoletDataToLatest();
/// Rules whose names differ only in case become one.
std::vector<ConvertedCondition> ConvertConditions();
void ClearObsoletData();

} // namespace Tessel::CustomEvents::Converter
