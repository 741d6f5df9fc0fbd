/*
 * Drives the custom event module through simulated launches and checks which configured rules
 * fire, what reaches the analytics services and what is stored between launches. Most tests set up
 * config or stored data, relaunch, then read the library's counters and lists. The clock, disk and
 * preferences come from the shared run, so state carries from one launch to the next within a
 * test. The last two tests skip the module's start and convert records from older storage
 * directly.
 */
#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/Modules/CustomEvents/CustomEventLibDebugMenu.h"
#include "Tessel/Modules/CustomEvents/CustomEventsDataProvider.h"
#include "Tessel/Modules/CustomEvents/DefaultFrameworks.h"
#include "Tessel/Modules/CustomEvents/legacy/Converter.h"
#include "Tessel/Modules/CustomEvents/legacy/CustomEventsIosMigrator.h"
#include "Tessel/Modules/CustomEvents/legacy/MockNativeCustomEvents.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"
#include "modules/analytics/AnalyticsRun.h"
#include "support/QaPage.h"

namespace
{

using namespace std::chrono_literals;
using namespace Tessel;
using namespace Tessel::CustomEvents;
using testing::Contains, testing::ElementsAre, testing::IsEmpty;

// Holds from the second launch on. The single empty inner list matters: a rule whose outer
// "Conditions" list is empty is skipped, as rule "e" in a later test shows.
constexpr const char* SecondLaunchRule =
    R"({"Conditions":[{"Name":"two","Limit":{"Metric":"Launches","MinValue":2},"Conditions":[[]]}]})";

struct CustomEventsTest : testing::Test, Testing::AnalyticsRun
{
    static CustomEventLib& Lib() { return CustomEventLib::CreateInstance(); }

    void StartModule()
    {
        // The order follows the dependencies: DefaultFrameworks takes the Facebook manager, and
        // the library takes DefaultFrameworks.
        FacebookManager::CreateInstance().Initialize();
        DefaultFrameworks::CreateInstance().Initialize(FacebookManager::Instance());
        Lib().Initialize(RemoteConfig::Instance(), std::make_shared<CustomEventsDataProvider>(),
                         DefaultFrameworks::CreateInstance(), EventManager::Instance());
        RunFor(500ms);
    }

    void Relaunch()
    {
        // The fetch comes first, so a config section must be set before this call to count in the
        // same launch.
        LaunchAndFetch();
        StartModule();
    }
};

TEST_F(CustomEventsTest, ARuleWaitsForFacebookAndIsThenSentOnceForGood)
{
    SetSection("custom_events_config", SecondLaunchRule);
    Relaunch();
    Lib().CheckTriggers();
    EXPECT_THAT(AppsFlyerEvents(), IsEmpty());

    Relaunch();
    // The launch count is now 2, which meets the minimum, but the name is only queued. It goes out
    // during the 60 seconds that follow, which also complete the first minute played.
    EXPECT_THAT(Lib().GetData().WaitingToBeSentEvents, ElementsAre("two"));
    RunFor(60s);
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["two"])"));
    EXPECT_THAT(FacebookEvents(), ElementsAre(R"(["two",null,null])"));
    EXPECT_THAT(AppsFlyerEvents(), ElementsAre(R"(["two",{}])"));
    EXPECT_EQ(Lib().TotalMinutesPlayed(), 1);

    // A third launch still satisfies a minimum of 2, so only the stored entry in
    // TriggeredConditions keeps the event from going out again.
    Relaunch();
    Lib().CheckTriggers();
    EXPECT_THAT(AppsFlyerEvents(), IsEmpty());
    EXPECT_THAT(Lib().GetData().TriggeredConditions, ElementsAre("two"));
}

TEST_F(CustomEventsTest, IncompleteRulesAreSkippedAndLongNamesCutByCharacters)
{
    // Each "ä" takes two bytes in UTF-8, so a cut made by bytes would give a different length or
    // split a character.
    const auto umlauts = [](int count) { return Engine::Join(std::vector<std::string>(count, "ä"), ""); };
    // Every entry but the last lacks something: a null rule, no limit, no conditions, a null
    // group, a null inside a group, and no groups at all.
    SetSection("custom_events_config",
               R"({"Conditions":[null,{"Name":"a","Conditions":[[]]},{"Name":"b","Limit":{}},
                   {"Name":"c","Limit":{},"Conditions":[[],null]},{"Name":"d","Limit":{},"Conditions":[[],[null]]},
                   {"Name":"e","Limit":{},"Conditions":[]},{"Limit":{},"Conditions":[[]],"Name":")" +
                   umlauts(41) + R"("}]})");
    Relaunch();
    // A name of 41 characters is cut to 39, while one of exactly 40 passes unchanged.
    EXPECT_THAT(Lib().GetData().WaitingToBeSentEvents, ElementsAre(umlauts(39)));
    EXPECT_EQ(CustomEventLib::ValidateConditionName(umlauts(40)), umlauts(40));
}

TEST_F(CustomEventsTest, AWindowIncludesItsMinimumButNotItsMaximum)
{
    Relaunch();
    Lib().IncreaseEventDebug(CustomEventTrigger::StartSession, 2, false);
    // The cases below need a launch count of exactly 3, so the 100 passed here must not be added
    // in full.
    Lib().IncreaseEvent(CustomEventTrigger::StartSession, 100, false);
    // With a count of 3, the window 3 to 4 holds and 1 to 3 does not, since the maximum is
    // excluded; -1 leaves the top open. An unknown metric passes under the default bounds, but not
    // under 0 to 0, which admits no value.
    const std::pair<Rule, bool> cases[] = {
        {{Metric::Launches, 3, -1}, true},
        {{Metric::Launches, 4, -1}, false},
        {{Metric::Launches, 3, 4}, true},
        {{Metric::Launches, 1, 3}, false},
        {{Metric::DaysAfterInstall, 0, 7}, true},
        {{Metric::AdRevenue, 0.05f}, false},
        {{Metric{42}}, true},
        {{Metric{42}, 0, 0}, false},
    };
    for (const auto& [rule, holds] : cases)
        EXPECT_EQ(rule.Check(Lib()), holds) << Engine::ToJsonText(rule);
}

TEST_F(CustomEventsTest, EveryNewUtcDateIsADayOfPlayEvenAYearLater)
{
    Relaunch();
    Relaunch();
    EXPECT_EQ(Lib().TotalDailySessions(), 1);
    // A jump of 365 days usually lands on the same day and month, so comparing dates without the
    // year would miss it.
    Clock->SetUtcNow(Clock->UtcNow() + std::chrono::days(365));
    Relaunch();
    EXPECT_EQ(Lib().TotalDailySessions(), 2);
    EXPECT_EQ(Lib().NumSessionsPlayedSinceInstallation(), 3);
    EXPECT_EQ(Lib().NumDaysSinceInstallation(), 365);
}

TEST_F(CustomEventsTest, BadDatesAreRepairedAndAWorseRecordIsLeftAlone)
{
    LaunchAndFetch();
    // Written between launch and module start, because the module reads the record as it
    // initializes. The unreadable date must not cost the counters: 4 stored rounds plus one
    // finished make 5.
    DataCache::SaveString(CustomEventLib::DataId, R"({"Events":{"EndGame":4},"InstalationDate":"soon"})", true);
    StartModule();
    EventManager::Instance().EmitGameRoundFinished();
    EXPECT_EQ(Lib().TotalEndGame(), 5);

    LaunchAndFetch();
    DataCache::SaveString(CustomEventLib::DataId, "{broken", true);
    EXPECT_ANY_THROW(StartModule());
    // After the failed start the counters read 0, and saving them must not overwrite the stored
    // text.
    Lib().Save();
    EXPECT_EQ(Lib().TotalEndGame(), 0);
    EXPECT_EQ(DataCache::LoadString(CustomEventLib::DataId), "{broken");
}

TEST_F(CustomEventsTest, ATesterCanFireARuleFromTheQaPage)
{
    SetSection("custom_events_config", SecondLaunchRule);
    Relaunch();
    auto page = Testing::QaPage::Open<CustomEventLibDebugMenu>(*this);
    EXPECT_THAT(page.ValueOf("Events"), testing::StartsWith("two Not Triggered"));
    // The relaunch counted one session, so one more reaches the minimum of 2 and the rule fires
    // without a second launch.
    page.Press("Add StartSession");
    EXPECT_EQ(page.ValueOf("Status"), "Events 0\nTriggered 1\nPending 0");
}

TEST_F(CustomEventsTest, TheObsoleteStoreIsConverted)
{
    Launch();
    EXPECT_FALSE(Converter::ConvertToTheLatestVersion());
    // At five hours behind UTC, the local 6:05:09 PM below becomes 23:05:09 UTC.
    Clock->SetUtcOffset(-5h);
    Engine::Prefs().SetString("PrefsTimeDayInstallationCustomEvents", "3/4/2021 6:05:09 PM");
    // Keys and values pair up by position. Names that repeat or differ only in case merge, so four
    // entries become two conditions, and "a" counts as triggered although its first entry is
    // false.
    Disk->Write("/data/conditions.et",
                R"({"keys":[{"name":"a"},{"name":"a"},{"name":"B"},{"name":"b"}],"values":[false,true,false,false]})");
    Disk->Write("/data/events.et", R"({"keys":[0,4],"values":[7,600]})");

    const auto record = Converter::ConvertToTheLatestVersion();
    ASSERT_TRUE(record);
    EXPECT_THAT(record->TriggeredConditions, ElementsAre("a"));
    EXPECT_EQ(Engine::ToJsonText(record->Events), R"({"EndGame":7,"SecondsPlayed":600})");
    EXPECT_EQ(Engine::DateText(record->InstalationDate), "2021-03-04 23:05:09");
    EXPECT_EQ(Converter::ConvertConditions().size(), 2u);

    // Two keys with one value cannot be paired, so all counters are dropped, yet a record is still
    // returned.
    Disk->Write("/data/events.et", R"({"keys":[0,4],"values":[7]})");
    EXPECT_THAT(Converter::ConvertToTheLatestVersion()->Events, IsEmpty());
}

TEST_F(CustomEventsTest, TheIosCountersAreMigratedOnce)
{
    Launch();
    MockNativeCustomEvents target;
    CustomEventsIosMigrator migrator(target);
    EXPECT_FALSE(migrator.HasData());

    // Assigned through a static accessor, so the existing migrator sees the new preferences too.
    // Until then it has no data.
    ABaseIosMigrator::PreferencesSystem() = std::make_shared<MockiOSPrefsSystem>();
    migrator.Migrate(false, false);
    // The repeat must add nothing: StartGame stays at 1 and SecondsPlayed at 60.
    migrator.Migrate(false, false);
    EXPECT_EQ(Engine::ToJsonText(target.GetData().Events),
              R"({"StartGame":1,"EndGame":1,"StartSession":1,"DailySession":1,"SecondsPlayed":60})");
    EXPECT_EQ(target.GetData().TriggeredConditions.size(), 35u);
    EXPECT_EQ(Engine::DateText(target.GetData().InstalationDate), "2023-01-01 12:00:00");
    EXPECT_EQ(Engine::DateText(target.GetData().DailySessionTimeStamp), "2023-05-17 00:00:00");
}

} // namespace
