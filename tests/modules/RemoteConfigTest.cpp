/*
 * Runs the remote configuration through defaults, fetch and activation against a scripted back
 * end, and checks modules that read their sections from it: breadcrumbs, the hang watchdog and the
 * debug page. A typical test sets sections, launches and waits for the fetch to end; FetchAgain
 * changes a section and fetches once more in the same run. Activated values and preferences
 * outlast a launch on the same run, so a second launch acts as the next start of the app.
 */
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"

#include "Tessel/Modules/AnrWatchCat/AnrWatchCatDebugPage.h"
#include "Tessel/Modules/Breadcrumbs/BreadcrumbsController.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDebugPage.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDefaults.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/io/PreferenceStore.h"
#include "support/BackEndRun.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using Platform::Conduct;
using Platform::DesktopDevice;
using Status = IRemoteConfig::Status;

struct RemoteConfigTest : Test
{
    Testing::BackEndRun run;

    static IRemoteConfig& Config() { return RemoteConfig::Instance(); }
};

TEST_F(RemoteConfigTest, EveryOutcomeOfTheFetchIsAnnouncedOnceAndOnlyWhenItHasEnded)
{
    const struct
    {
        std::string failing;
        Status status;
        std::string value;
    } cases[] = {{"RemoteConfig.Fetch", Status::FetchingError, "{}"},
                 {"RemoteConfig.Activate", Status::ActivationError, "{}"},
                 {"RemoteConfig.SetDefaults", Status::Fetched, "new"},
                 {"", Status::Fetched, "new"}};

    run.SetSection("AdsConfig", "new");
    for (const auto& [failing, status, value] : cases)
    {
        SCOPED_TRACE(failing);
        run.Launch([&failing = failing] { DesktopDevice::Current().Script(failing, Conduct::Fail); });
        // Relies on the order of the status values: the outcomes, errors included, compare greater
        // than Fetching.
        ASSERT_TRUE(run.RunUntil([] { return Config().GetStatus() > Status::Fetching; }));

        // A module that starts now, even in the middle of the activation, must see the final values exactly once.
        std::vector<std::string> seen;
        const Engine::Object module;
        Config().AfterEveryFetch(module, [&] { seen.push_back(Config().GetString("AdsConfig")); });
        run.RunFor(1s);

        // A failed fetch or activation leaves "{}" in place of "new"; failed defaults do not keep
        // the fetched value away.
        EXPECT_THAT(seen, ElementsAre(value));
        EXPECT_EQ(Config().GetStatus(), status);
        EXPECT_EQ(run.Logged(failing + " failed"), !failing.empty());
    }
}

TEST_F(RemoteConfigTest, ActivatedValuesOutlastTheRunAndServeWhileOffline)
{
    run.SetSection("answer", "42");
    run.LaunchAndFetch();
    EXPECT_THAT(run.Calls("RemoteConfig", "Fetch"), ElementsAre("[28800]"));

    run.Profile.online = false;
    run.SetSection("answer", "43");
    run.LaunchAndFetch();

    EXPECT_EQ(Config().GetStatus(), Status::FetchingError);
    EXPECT_EQ(Config().GetLong("answer"), 42);
    // The 42 comes from the earlier run's activation and still counts as a remote value, not as a
    // default.
    EXPECT_EQ(Config()["answer"].Source, Platform::ValueSource::RemoteValue);
}

TEST_F(RemoteConfigTest, OnlyATestDeviceFetchesPastTheCache)
{
    for (const auto& [device, expected] : {std::pair("tablet", "old"), std::pair("qa", "new")})
    {
        run.Profile = Platform::DeviceProfile::Load(device);
        run.SetSection("key", "old");
        run.LaunchAndFetch();

        // The value changes on the running device, after the launch has fetched "old", so a second
        // fetch that is served from the cache still reads "old".
        DesktopDevice::Current().EditProfile().remoteConfig["key"] = "new";
        TaskExtensions::FireAndForget(Config().BringOnlineAsync());
        run.RunUntilFetched();
        EXPECT_EQ(Config().GetString("key"), expected) << device;
    }
}

// key is taken by value because the routine can suspend and outlast the caller's argument; result
// is a reference and has to outlive the routine.
Engine::Routine ReadWhenReady(std::string key, std::optional<std::string>& result)
{
    result = co_await RemoteConfig::Instance().GetStringAsync(key);
}

TEST_F(RemoteConfigTest, TheWaitingGettersWaitForTheDefaultsAndNotForTheFetch)
{
    run.Launch([] {
        // With the fetch hanging, a value can come only from the defaults. The two runs below end
        // one second before and one second after the late answer.
        DesktopDevice::Current().Script("RemoteConfig.SetDefaults", Conduct::Late);
        DesktopDevice::Current().Script("RemoteConfig.Fetch", Conduct::Hang);
    });
    std::optional<std::string> value;
    TaskExtensions::FireAndForget(ReadWhenReady("AnrWatchCatConfig", value));

    run.RunFor(DesktopDevice::LateDelay - 1s);
    EXPECT_EQ(value, std::nullopt);
    EXPECT_EQ(Config().GetValue("AnrWatchCatConfig"), Platform::ConfigValue{});

    run.RunFor(2s);
    EXPECT_THAT(value, Optional(HasSubstr("ShouldInitialize")));
}

TEST_F(RemoteConfigTest, ASectionThatCannotBeReadIsReportedAndReadsAsNone)
{
    const std::string broken = "[TAG] Error deserializing RC value for key: ";
    // Empty text is reported as a missing key; text that is not JSON, an array in place of an
    // object, and a field of the wrong type get the deserializing report.
    const std::pair<std::string, std::string> cases[] = {{"", "[TAG] Key `key` not found or contents empty."},
                                                         {"{not json", broken},
                                                         {"[1]", broken},
                                                         {R"({"Enabled": true, "AddOnTopOfDebugLog": 3})", broken}};
    const auto read = [] {
        return DeserializedRemoteConfigExtensions::Deserialize<BreadcrumbsData>(Config(), "key", "TAG");
    };

    run.LaunchAndFetch();
    for (const auto& [text, report] : cases)
    {
        run.FetchAgain("key", text);
        // Drops what the fetch logged, so the counts below belong to the single read.
        run.ForgetLogAndCalls();
        EXPECT_FALSE(read()) << text;
        EXPECT_EQ(run.CountLogged(report), 1) << text;
        EXPECT_THAT(run.Calls("Crashlytics", "Log"), ElementsAre(HasSubstr(report))) << text;
    }

    run.FetchAgain("key", "{}");
    EXPECT_TRUE(read());
}

TEST_F(RemoteConfigTest, DefaultsThatDoNotPairUpAreDroppedAndTheServiceStillStarts)
{
    // Three keys against two values: the whole set is dropped, not just the unpaired third key.
    run.LaunchAndFetch([] {
        Engine::Resources::Override("RemoteConfigDefaults.json",
                                    R"({"_keys": ["a", "b", "c"], "_values": ["1", "2"]})");
    });

    EXPECT_TRUE(run.Logged("Keys count:3, values count:2. Defaults isn't deserialized!"));
    EXPECT_THAT(Config().Keys(), IsEmpty());
}

TEST_F(RemoteConfigTest, DefaultsHaveAStoredFormAndAJsonForm)
{
    run.Launch();
    const RemoteConfigDefaults& shipped = *RemoteConfigDefaults::Instance();
    EXPECT_THAT(shipped.Defaults, SizeIs(Ge(12)));
    EXPECT_EQ(Engine::FromJson<RemoteConfigDefaults>(Engine::ToJson(shipped)).Defaults, shipped.Defaults);

    // Each value is kept as JSON text, so a string keeps its quotes. This form can only be read:
    // writing it throws, and so does reading an array.
    const auto json = Engine::FromJsonText<RemoteConfigDefaultsJson>(R"({"a": "x", "b": {"c": 1}})");
    EXPECT_THAT(json.Entries, ElementsAre(Pair("a", R"("x")"), Pair("b", R"({"c":1})")));
    EXPECT_THROW(Engine::ToJson(json), Engine::JsonError);
    EXPECT_THROW(Engine::FromJsonText<RemoteConfigDefaultsJson>("[]"), Engine::JsonError);
}

TEST_F(RemoteConfigTest, TheQaPageUnfoldsAKeyAndFollowsTheFetch)
{
    run.LaunchAndFetch();
    auto page = Testing::QaPage::Open<RemoteConfigDebugPage>(run);
    // Fetched while the page is open, so the page has to pick up the new key and time by itself.
    run.FetchAgain("fresh", R"({"a":1})");
    EXPECT_THAT(page.Text(), AllOf(HasSubstr("FetchTime: 3/4/2026 12:00:00 PM"), Not(HasSubstr("Source:"))));

    page.Press("fresh");
    EXPECT_THAT(page.Text(), HasSubstr("Source: RemoteValue\n\n{\n"));
    page.Press("fresh");
    EXPECT_THAT(page.Text(), Not(HasSubstr("Source:")));
}

TEST_F(RemoteConfigTest, BreadcrumbsFollowTheirSectionAndAreRememberedForTheNextStart)
{
    run.SetSection("BreadcrumbsConfig", R"({"Enabled": true})");
    run.LaunchAndFetch();
    EXPECT_EQ(Engine::Prefs().GetInt("crumbs_enabled"), 1);
    EXPECT_THAT(run.Calls("Crashlytics", "SetCustomKey"), Contains(R"(["crumbs_enabled","True"])"));

    run.FetchAgain("BreadcrumbsConfig", "broken");
    EXPECT_TRUE(Debug::BreadcrumbsEnabled());

    // No fetch is awaited here, so the setting has to come from what the earlier run stored.
    run.Launch();
    EXPECT_TRUE(Debug::BreadcrumbsEnabled());
    EXPECT_FALSE(Debug::BreadcrumbsOnTopOfLogs());
    EXPECT_THAT(run.Calls("Crashlytics", "SetCustomKey"), Contains(R"(["crumbs_enabled","True"])"));
}

TEST_F(RemoteConfigTest, TheHangWatchdogStartsOnceInARunAndOnlyWhenItsSectionAsks)
{
    const std::string on = R"({"ShouldInitialize": true, "TimeoutCheckDuration": 4000, "CheckInterval": 2,
                               "MaxCallstackDepth": 3, "RestartCount": 5, "WatchdogMode": 6, "ControlFlags": 7})";
    const auto calls = [&](const char* method) { return run.Calls(AnrWatchCatController::ClassName, method); };

    run.LaunchAndFetch();
    // The section does not ask for the watchdog yet, so neither Initialize nor the crash button
    // may start anything.
    AnrWatchCatController::Instance().Initialize(Config());
    auto page = Testing::QaPage::Open<AnrWatchCatDebugPage>(run);
    page.Press("Crash instantly");
    EXPECT_THAT(calls("createANR"), IsEmpty());

    run.FetchAgain("AnrWatchCatConfig", on);
    // Fetching the same section again, or turning it off and on, must not start the watchdog
    // twice; initAnr is checked for one call.
    run.FetchAgain();
    page.Press("Crash instantly");
    run.FetchAgain("AnrWatchCatConfig", "{}");
    run.FetchAgain("AnrWatchCatConfig", on);

    // WatchdogMode 6 is not among these arguments but goes to enable.
    ASSERT_THAT(calls("initAnr"),
                ElementsAre(MatchesRegex(R"(\[4000,2,0,3,5,5,7,"/data/nr_639[0-9]{15}\.dat","1"\])")));
    EXPECT_THAT(calls("InvokeProxyCB"), SizeIs(1));
    EXPECT_THAT(calls("enable"), ElementsAre("[6]"));
    EXPECT_THAT(calls("exit"), SizeIs(1));
    // Argument 7, counted from zero, is the path of the report; the 4000 of the section appears
    // there as "4.0 s".
    EXPECT_THAT(run.Disk->Read(Engine::ParseJson(calls("initAnr")[0])[7].get<std::string>()), HasSubstr("4.0 s"));
    EXPECT_EQ(page.ValueOf("Is the WatchCat currently running?"), "True");
}

// A time-out of a millisecond, shorter than any frame, would otherwise add a line to the report at every frame.
TEST_F(RemoteConfigTest, TheHangWatchdogsReportEndsAfterAHundredHangs)
{
    run.SetSection("AnrWatchCatConfig", R"({"ShouldInitialize": true, "TimeoutCheckDuration": 1})");
    run.LaunchAndFetch();
    AnrWatchCatController::Instance().Initialize(Config());
    run.RunFor(60s);

    const auto initAnr = run.Calls(AnrWatchCatController::ClassName, "initAnr");
    ASSERT_THAT(initAnr, SizeIs(1));
    const std::string report = run.Disk->Read(Engine::ParseJson(initAnr[0])[7].get<std::string>());
    // The closing note belongs to the hundredth line and is not a line of its own.
    EXPECT_EQ(std::ranges::count(report, '\n'), 100);
    EXPECT_THAT(report, EndsWith("s, and no later hang of this run is reported\n"));
}

// The frames stop while the app is paused, and an app in the background is not hung.
TEST_F(RemoteConfigTest, TheHangWatchdogReportsAStalledFrameButNoPause)
{
    run.SetSection("AnrWatchCatConfig", R"({"ShouldInitialize": true, "TimeoutCheckDuration": 1000})");
    run.LaunchAndFetch();
    AnrWatchCatController::Instance().Initialize(Config());
    Engine::Runtime::Current().SetPaused(true);
    // Moving the clock without a step is what a stalled frame looks like. These 5 s exceed the
    // limit of 1000 ms but fall in a pause; the later 1500 ms do not and are reported as 1.5 s.
    run.Clock->Advance(5s);
    Engine::Runtime::Current().SetPaused(false);
    run.Step();
    run.Clock->Advance(1500ms);
    run.Step();

    const auto initAnr = run.Calls(AnrWatchCatController::ClassName, "initAnr");
    ASSERT_THAT(initAnr, SizeIs(1));
    const std::string report = run.Disk->Read(Engine::ParseJson(initAnr[0])[7].get<std::string>());
    // The pattern has to match the whole report, so a second line for the pause would fail.
    EXPECT_THAT(report, MatchesRegex("[^\n]* The main thread did not answer for 1\\.5 s\n"));
}

} // namespace
