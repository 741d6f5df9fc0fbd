/*
 * Adds the usage kept in the old iOS preferences to the current record. Migrate walks the known
 * keys; the base class reads each value and calls back the hooks here, which write to _target.
 * Triggered names come first, then counters, installation date and last day, and a save and the
 * marker close the run. The marker makes a later unforced call return at once.
 */
#include "Tessel/Modules/CustomEvents/legacy/CustomEventsIosMigrator.h"

#include "Tessel/Modules/CustomEvents/CustomEventsData.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/patterns/ServiceLocator.h"
#include "Tessel/persistence/DataCache.h"

namespace Tessel
{
namespace
{

using namespace IosKeys;
using namespace IosMigrationUtility;
using Names = std::vector<std::string>;

// Describes how one integer key becomes a counter: the amount added is (value - Counted) * Scale.
struct CounterMove
{
    std::string_view Key;
    CustomEventTrigger Target;
    const char* LoggedAs;
    /// What a new record counts already.
    std::int64_t Counted = 0;
    std::int64_t Scale = 1;
};

// A key listed in Counters also needs a row here. Without one the hook ignores its value, yet the
// base class still finishes the key and erases it if asked.
constexpr CounterMove CounterMoves[] = {
    {NumOpensKey, CustomEventTrigger::StartSession, "StartSession"},
    {.Key = NumDaysPlayedKey, .Target = CustomEventTrigger::DailySession, .LoggedAs = "DailySession", .Counted = 1},
    {.Key = MinutesPlayedKey, .Target = CustomEventTrigger::SecondsPlayed, .LoggedAs = "Minutes", .Scale = 60},
    {NumGamesStartedKey, CustomEventTrigger::StartGame, "StartGame"},
    {NumGamesEndedKey, CustomEventTrigger::EndGame, "EndGame"},
};

} // namespace

void CustomEventsIosMigrator::Initialize(ICustomEventLibIosMig& customEventsInstance)
{
    // While a migrator exists, a later call changes nothing, not even its target. The target is
    // held by reference and so has to outlive the migrator.
    if (Instance())
        return;
    ServiceLocator<CustomEventsIosMigrator>::SetInstance(
        std::make_shared<CustomEventsIosMigrator>(customEventsInstance));
    Debug::LogFormat("Migration Native iOS Events - Initialized: Has Migrated: {0}",
                     Engine::BoolText(Instance()->HasData()));
}

CustomEventsIosMigrator* CustomEventsIosMigrator::Instance()
{
    return ServiceLocator<CustomEventsIosMigrator>::Instance();
}

bool CustomEventsIosMigrator::HasData() const
{
    return std::ranges::any_of(Counters, HasKey) || HasKey(InstalationDateKey) || HasKey(LastDayOpenedKey) ||
           HasKey(DispatchedCustomEvents);
}

void CustomEventsIosMigrator::Migrate(bool deleteKey, bool force)
{
    // Force skips both tests, but each key is still looked up before it is moved, so absent keys
    // change nothing.
    if (!force && (!HasData() || HasMigrated()))
        return;

    Debug::Log("Try Migrate Custom Events ");
    if (HasKey(DispatchedCustomEvents))
        MigrateDispatchedEvents();

    Debug::Log("Try Migrate Int Keys");
    for (const char* key : Counters)
        if (HasKey(key))
            MigrateIntKey(key, deleteKey);

    Debug::Log("Try Migrate Installation Data");
    if (HasKey(InstalationDateKey))
        MigrateDoubleKey(InstalationDateKey, deleteKey);

    Debug::Log("Try Migrate LastDay");
    if (HasKey(LastDayOpenedKey))
        MigrateStringKey(LastDayOpenedKey, deleteKey);

    // The marker follows the save, so an exception while saving leaves the migration open for
    // another attempt.
    _target.Save();
    DataCache::SaveInt(MigrationKey(), 1);
}

void CustomEventsIosMigrator::ClearMigrationKey()
{
    DataCache::RemoveData(MigrationKey());
}

std::string CustomEventsIosMigrator::GetStateString() const
{
    std::string text = fmt::format("Has Data: {0}\nHas Migrated: {1}\nint\n", Engine::BoolText(HasData()),
                                   Engine::BoolText(HasMigrated()));
    for (const char* key : Counters)
        text += DescribeIntKey(key);

    // The dates pass through the same parsers as in the migration, so the text shows what would be
    // stored.
    const std::optional<double> installed = Preferences().GetPreferenceDouble(InstalationDateKey);
    text += "double\n" + DescribeKey(InstalationDateKey, installed ? Engine::DateText(ParseFrom1970(*installed)) : "");
    const std::string lastDay = Preferences().GetPreferenceString(LastDayOpenedKey).value_or("");
    text +=
        "string\n" + DescribeKey(LastDayOpenedKey, lastDay.empty() ? "" : Engine::DateText(ParseFromYyyyMmDd(lastDay)));

    const std::optional<Names> dispatched = Preferences().GetDispatchedCustomEvents();
    return text + "Old System Triggered Events:\n" +
           (dispatched ? Engine::Join(*dispatched, "\n") : "No events dispatched");
}

void CustomEventsIosMigrator::OnMigrateDoubleKey(const std::string& key, std::optional<double> value)
{
    // Without a readable value the record keeps the date that it has.
    if (!value)
        return;
    Debug::LogFormat("Migrated double key: {0} with value: {1}", key, *value);
    _target.GetData().InstalationDate = ParseFrom1970(*value);
}

void CustomEventsIosMigrator::OnMigrateIntKey(const std::string& key, std::optional<int> value)
{
    const auto* move = std::ranges::find(CounterMoves, key, &CounterMove::Key);
    if (!value || move == std::end(CounterMoves))
        return;
    Debug::LogFormat("Migrated int key: {0} with value: {1}", key, *value);
    // Five days played give 5 - 1 = 4, which with the 1 in a new record makes 5. Twelve minutes
    // give 12 * 60 = 720 seconds.
    const std::int64_t amount = *value - move->Counted;
    // The false asks for no rule check while the record is only partly filled.
    _target.IncreaseEvent(move->Target, amount * move->Scale, false);
    Debug::LogFormat("{} Incremented with {}", move->LoggedAs, amount);
}

void CustomEventsIosMigrator::OnMigrateStringKey(const std::string& key, const std::optional<std::string>& value)
{
    Debug::Log("Migrated string key: " + key + " with value: " + value.value_or(""));
    if (value && !value->empty())
        _target.GetData().DailySessionTimeStamp = ParseFromYyyyMmDd(*value);
}

void CustomEventsIosMigrator::MigrateDispatchedEvents()
{
    CustomEventsData& record = _target.GetData();
    for (const std::string& name : Preferences().GetDispatchedCustomEvents().value_or(Names()))
    {
        Debug::Log(name);
        // The list grows inside the loop, so a name repeated in the old store is also added once.
        // Names go straight to triggered and skip the waiting list.
        if (!record.IsTriggered(name))
            record.TriggeredConditions.push_back(name);
    }
    Debug::Log("Custom Events has been migrated successfully");
}

} // namespace Tessel
