// The stored form of the custom-events record, and of the names in it.
#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel
{
namespace
{
namespace InvalidDataFixer
{

/// The record without its dates.
struct PartialData
{
    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    std::map<CustomEventTrigger, std::int64_t> Events;
};
// Both structs are read from the same stored key, so these names have to stay equal to those in
// CustomEventsData.
BOOST_DESCRIBE_STRUCT(PartialData, (), (WaitingToBeSentEvents, TriggeredConditions, Events))

CustomEventsData FixData(const std::string& dataKey)
{
    const PartialData partial = DataCache::LoadData<PartialData>(dataKey).value_or(PartialData());
    // The dates are left to their default initializers: the installation becomes now, and the
    // daily stamp copies it. Events is replaced even when empty, so the initial DailySession 1 is
    // gone then.
    return {.WaitingToBeSentEvents = partial.WaitingToBeSentEvents,
            .TriggeredConditions = partial.TriggeredConditions,
            .Events = partial.Events};
}

} // namespace InvalidDataFixer

std::vector<std::size_t> CharacterOffsets(const std::string& text)
{
    std::vector<std::size_t> offsets;
    // In UTF-8 a continuation byte has the form 10xxxxxx. For the bytes 61 C3 A9, A9 is skipped
    // and the offsets are 0 and 1.
    for (std::size_t offset = 0; offset < text.size(); ++offset)
        if (const bool continuesCharacter = (text[offset] & 0xC0) == 0x80; !continuesCharacter)
            offsets.push_back(offset);
    return offsets;
}

} // namespace

bool CustomEventLib::HasCustomEventsData()
{
    return DataCache::HasData(DataId);
}

std::optional<CustomEventsData> CustomEventLib::LoadData()
{
    try
    {
        return DataCache::LoadData<CustomEventsData>(DataId);
    }
    catch (const std::exception&)
    {
        // The second read runs outside the try, so an exception from it leaves LoadData.
        CrashReports::Log("CEL data fixed when deserializing");
        return InvalidDataFixer::FixData(DataId);
    }
}

void CustomEventLib::SaveData(const CustomEventsData& record)
{
    Engine::Prefs().SetInt(VersionPrefs, CurrentVersion);
    DataCache::SaveData(DataId, record, true);
}

void CustomEventLib::ClearData()
{
    Engine::Prefs().DeleteKey(VersionPrefs);
    DataCache::RemoveData(DataId);
}

std::optional<int> CustomEventLib::GetStoredVersion()
{
    // None differs from a stored 0, which Converter treats as a version that needs converting.
    return Engine::Prefs().HasKey(VersionPrefs) ? std::optional(Engine::Prefs().GetInt(VersionPrefs)) : std::nullopt;
}

std::string CustomEventLib::ValidateConditionName(const std::string& name)
{
    const std::vector<std::size_t> characters = CharacterOffsets(name);
    // Cutting at the offset of a character keeps multibyte characters whole. With a limit of 5,
    // six letters become the first four, while five stay as they are.
    return characters.size() > RuleNameMaxLength ? name.substr(0, characters[RuleNameMaxLength - 1]) : name;
}

} // namespace Tessel
