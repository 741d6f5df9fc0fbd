/*
 * Builds a debug page over the running custom-events module. Start registers text functions and
 * button actions, so the module is looked up when they run and not when the page is built. The
 * text functions only read the record, and check that it exists before they touch it. The button
 * actions that dereference Lib() make no such check and rely on the throw described there.
 */
#include "Tessel/Modules/CustomEvents/CustomEventLibDebugMenu.h"

#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/Modules/CustomEvents/legacy/CustomEventsIosMigrator.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/persistence/DataCache.h"

namespace Tessel
{
namespace
{

using namespace ColorUtilities;
using UiUtilities::Bold;

/// Dereferencing it throws while there is no module, which the menu logs.
Engine::Handle<CustomEventLib> Lib()
{
    return CustomEventLib::Instance();
}

// The handle is tested first, because && then skips the dereference that would throw without a
// module. GetData is called in this menu only after this check.
bool HasRecord()
{
    return Lib() && Lib()->HasRecord();
}

std::string StatusText()
{
    if (!HasRecord())
        return ToYellow(Lib() ? "Data is NULL" : "Instance is NULL");

    const auto size = [](const auto& list) { return ToWhite(std::to_string(list.size())); };
    const CustomEventsData& data = Lib()->GetData();
    return ToGray(fmt::format("Events {0}\nTriggered {1}\nPending {2}", size(Lib()->GetConfig().Conditions),
                              size(data.TriggeredConditions), size(data.WaitingToBeSentEvents)));
}

std::string FrameworksText()
{
    if (!Lib())
        return {};
    // The && binds tighter than the conditional, so a module with no Frameworks also reads Not
    // Ready.
    return Lib()->Frameworks && Lib()->Frameworks->AreFrameworksReady() ? ToGreen("Ready") : ToYellow("Not Ready");
}

std::string DataText()
{
    if (!HasRecord())
        return {};

    const auto line = [](const std::string& name, const std::string& value) {
        return fmt::format("{} {}\n", ToGray(name), Bold(value));
    };
    const CustomEventsData& data = Lib()->GetData();
    std::string text;
    // A counter that has no entry gets no line, so a new record lists DailySession 1 alone.
    for (const auto& [trigger, count] : data.Events)
        text += line(Engine::EnumName(trigger), std::to_string(count));
    UiUtilities::AppendValue(text, "Interstitial Ratio", Lib()->InterstitialRatio());
    UiUtilities::AppendValue(text, "All Ads Ratio", Lib()->AllAdsRatio());
    return text + line("Installation Date", Engine::DateText(data.InstalationDate)) +
           line("Daily Session Time Stamp", Engine::DateText(data.DailySessionTimeStamp));
}

std::string StateOf(const std::string& name, const CustomEventsData& data)
{
    // Waiting wins over triggered when a name is in both lists.
    if (data.IsWaiting(name))
        return ToYellow("Pending");
    return data.IsTriggered(name) ? ToGreen("Triggered") : ToGray("Not Triggered");
}

std::string EventsText()
{
    if (!HasRecord())
        return {};

    const CustomEventsData& data = Lib()->GetData();
    std::string text;
    const auto addLine = [&](const std::string& name) { text += Bold(name) + " " + StateOf(name, data) + "\n"; };
    std::ranges::for_each(data.WaitingToBeSentEvents, addLine);
    std::ranges::for_each(data.TriggeredConditions, addLine);
    // The projection hands addLine the Name of each rule, so one lambda serves plain strings and
    // rules.
    std::ranges::for_each(Lib()->GetConfig().Conditions, addLine, &CustomEvents::ComposedRule::Name);
    return text;
}

void ClearData()
{
    Lib()->SetData({});
    Lib()->Save();
}

void SendTestEvent()
{
    if (ICustomEventLibFrameworks* sender = Lib()->Frameworks)
        sender->SendEvent("test_event");
}

} // namespace

void CustomEventLibDebugMenu::Start()
{
    AddText("Status", StatusText);
    AddText("Frameworks", FrameworksText);
    AddButton("Clear Data", "ClearData", ClearData);
    AddButton("Send Test Event", "SendTestEvent", SendTestEvent);
    AddCounterButtons();
    AddButton("Force Check Triggers", [] { Lib()->CheckTriggers(); });
    AddLongText("Data", DataText);
    AddLongText("Events", EventsText);
    if (Engine::Device().platform == Engine::RuntimePlatform::IOS)
        AddMigrationItems();
}

void CustomEventLibDebugMenu::AddCounterButtons()
{
    for (const CustomEventTrigger trigger : Engine::EnumValues<CustomEventTrigger>())
    {
        // Seconds move in steps of 600, which MinutesPlayed turns into 600 / 60 = 10 minutes; the
        // other counters move by 1. The lambda copies both values because it runs after the loop
        // has ended.
        const bool isTime = trigger == CustomEventTrigger::SecondsPlayed;
        AddButton((isTime ? "Add 600 " : "Add ") + Engine::EnumName(trigger),
                  [=] { Lib()->IncreaseEventDebug(trigger, isTime ? 600 : 1, true); });
    }
}

void CustomEventLibDebugMenu::AddMigrationItems()
{
    using Migrator = CustomEventsIosMigrator;
    AddLongText("Migration", [] {
        return Migrator::Instance() ? Migrator::Instance()->GetStateString()
                                    : "CustomEventsiOSConversion not available";
    });
    AddButton("Delete CustomEventsIosMigrator migration key",
              [] { DataCache::RemoveData(Migrator::MigrationKeyName); });
    AddButton("Force Migration", [] {
        // Force passes the marker check and false keeps the old keys, so the same values can be
        // migrated again. Counters are then added on top of what the record holds.
        if (Migrator* migrator = Migrator::Instance())
            migrator->Migrate(false, true);
    });
}

} // namespace Tessel
