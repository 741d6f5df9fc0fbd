/*
 * Reads two dictionary files and the date preferences of the older store and builds a current
 * record from them. GetVersion decides whether there is anything to do, ConvertToTheLatestVersion
 * then fills names, counters and dates, and ConvertConditions rebuilds the rules on their own.
 * Nothing here saves the result, and ClearObsoletData is a separate step that should wait until
 * the result is kept.
 */
#include "Tessel/Modules/CustomEvents/legacy/Converter.h"

#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/Modules/CustomEvents/legacy/ObsoleteStore.h"
#include "Tessel/device/Native.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Json.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace Tessel::CustomEvents::Converter
{
namespace
{

using namespace OldZtCustomEvents;
using Engine::Files;
using Engine::Prefs;

/// Empty when the file is missing or cannot be read.
template <class Dictionary>
Dictionary LoadFile(const Engine::Path& file, const char* failure)
{
    try
    {
        auto dictionary = Files().Exists(file) ? Engine::FromJsonText<Dictionary>(Files().Read(file)) : Dictionary();
        // A dictionary is stored as two parallel lists, and the loops below index both with one i.
        // The throw lands in the catch below, so an uneven file counts as empty.
        if (dictionary.keys.size() != dictionary.values.size())
            throw Engine::JsonError("The keys and the values differ in number");
        return dictionary;
    }
    catch (const std::exception& error)
    {
        Debug::LogErrorFormat("{}: {}", failure, error.what());
        return {};
    }
}

ConditionsFile LoadConditions()
{
    return LoadFile<ConditionsFile>(PathSerializationConditions(), "Could not load Conditions File");
}

Rule Convert(const ZtRule& test)
{
    // The metric is carried over by number, so the two enumerations have to keep the same values.
    return {static_cast<Metric>(test.metric), test.minValue, test.maxValue};
}

ComposedRule Convert(const ZtComposedRule& legacy)
{
    ComposedRule rule{.Name = CustomEventLib::ValidateConditionName(legacy.name), .Limit = Convert(legacy.limit)};
    // An old rule without alternatives gets an empty list, not an unset optional.
    rule.Conditions.emplace();
    for (const ListOfZtRule& alternative : legacy.conditions)
    {
        ListOfRule tests;
        for (const ZtRule& test : alternative.values)
            tests.emplace_back(Convert(test));
        rule.Conditions->emplace_back(std::move(tests));
    }
    return rule;
}

void CopyFiredNames(CustomEventsData& record)
{
    const ConditionsFile file = LoadConditions();
    for (std::size_t i = 0; i < file.keys.size(); ++i)
    {
        // Shortening can make two long names equal, so the duplicate test uses the shortened form.
        const std::string name = CustomEventLib::ValidateConditionName(file.keys[i].name);
        if (file.values[i] && !name.empty() && !record.IsTriggered(name))
            record.TriggeredConditions.push_back(name);
    }
}

void CopyCounters(CustomEventsData& record)
{
    using enum ZtCustomEventTriggerType;
    using enum CustomEventTrigger;
    // StartGame has no source here, so its count reads 0 after a conversion.
    const std::map<ZtCustomEventTriggerType, CustomEventTrigger> successors{{ENDGAME, EndGame},
                                                                            {INTERSTITIAL, Interstitial},
                                                                            {STARTSESSION, StartSession},
                                                                            {DAILYSESSION, DailySession},
                                                                            {SECONDSPLAYED, SecondsPlayed}};

    const auto file = LoadFile<EventsFile>(PathSerializationEvents(), "Could not load Event File");
    // Drops the initial DailySession 1, so a missing file leaves no counters at all.
    record.Events.clear();
    for (std::size_t i = 0; i < file.keys.size(); ++i)
        if (successors.contains(file.keys[i]))
            record.Events[successors.at(file.keys[i])] = file.values[i];
}

// The dates were written in local time, in the form of the device's region.
Engine::DateTime ParseDeviceDate(const std::string& text)
{
    const QLocale locale(QString::fromStdString(Engine::Device().language + "_" + Native::CountryCode()));
    // Widens the year and shortens day and month: dd/MM/yy becomes d/M/yyyy.
    const QString regional = locale.dateFormat(QLocale::ShortFormat)
                                 .replace(QRegularExpression("y+"), "yyyy")
                                 .replace("MM", "M")
                                 .replace("dd", "d");
    // The regional form goes first because the text can be ambiguous: 3/4/2020 is 3 April under
    // d/M/yyyy and 4 March under M/d/yyyy.
    for (const QString& dateFormat : {regional, QString("M/d/yyyy"), QString("yyyy-M-d")})
        for (const char* timeFormat : {" H:mm:ss", " h:mm:ss AP"})
            if (QDateTime date = QLocale::c().toDateTime(QString::fromStdString(text), dateFormat + timeFormat);
                date.isValid())
            {
                // Relabelling as UTC keeps the clock reading, so the seconds stand for local wall
                // time until ToUtc shifts them. At UTC+2, 05:00 ends up as 03:00.
                date.setTimeSpec(Qt::UTC);
                return Engine::ToUtc(Engine::LocalTime(std::chrono::seconds(date.toSecsSinceEpoch())));
            }

    if (const auto iso = Engine::ParseIsoText(text))
        return *iso;
    // Ends the whole conversion: ConvertFromObsoletDataToLatest catches it and returns none. An
    // absent date does not get here, since LoadDate takes the current time for it.
    throw std::invalid_argument("Not a date: " + text);
}

Engine::DateTime LoadDate(const char* key)
{
    return Prefs().HasKey(key) ? ParseDeviceDate(Prefs().GetString(key)) : Engine::UtcNow();
}

} // namespace

Engine::Path PathSerializationConditions()
{
    return Engine::DataFolder() / "conditions.et";
}

Engine::Path PathSerializationEvents()
{
    return Engine::DataFolder() / "events.et";
}

bool HasObsoleteData()
{
    return Prefs().HasKey(ZtCustomPrefsPaths::InstallationDate);
}

std::optional<int> GetVersion()
{
    const std::optional<int> marker = CustomEventLib::GetStoredVersion();
    // A stored marker wins even while old data is still there; without one, old data counts as
    // version 0.
    return !marker && HasObsoleteData() ? 0 : marker;
}

bool HasToBeConverted()
{
    return GetVersion() && *GetVersion() <= 0;
}

std::optional<CustomEventsData> ConvertToTheLatestVersion()
{
    return GetVersion() == 0 ? ConvertFromObsoletDataToLatest() : std::nullopt;
}

std::optional<CustomEventsData> ConvertFromObsoletDataToLatest()
{
    try
    {
        CustomEventsData record;
        CopyFiredNames(record);
        CopyCounters(record);
        record.InstalationDate = LoadDate(ZtCustomPrefsPaths::InstallationDate);
        record.DailySessionTimeStamp = LoadDate(ZtCustomPrefsPaths::DailySessionTimeStamp);
        return record;
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
        return std::nullopt;
    }
}

std::vector<ConvertedCondition> ConvertConditions()
{
    const ConditionsFile file = LoadConditions();
    std::vector<ConvertedCondition> converted;
    for (std::size_t i = 0; i < file.keys.size(); ++i)
    {
        ComposedRule rule = Convert(file.keys[i]);
        // A repeat is folded into the first entry, which has fired if either had: false and then
        // true gives one entry with true.
        if (const auto same = std::ranges::find(converted, rule, &ConvertedCondition::Rule); same != converted.end())
            same->Fired = same->Fired || file.values[i];
        else
            converted.push_back({std::move(rule), file.values[i]});
    }
    return converted;
}

void ClearObsoletData()
{
    using namespace ZtCustomPrefsPaths;
    Files().Remove(PathSerializationConditions());
    Files().Remove(PathSerializationEvents());
    // InstallationDate is what HasObsoleteData looks for, so after this no version is derived from
    // the old store.
    for (const char* key : {InstallationDate, TotalTimePlayed, StartSessionTimeStamp, DailySessionTimeStamp})
        Prefs().DeleteKey(key);
}

} // namespace Tessel::CustomEvents::Converter
