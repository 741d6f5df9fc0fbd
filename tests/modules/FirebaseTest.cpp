/*
 * Runs the Firebase services on a scripted desktop device and judges them largely by the calls its
 * journal recorded. The launch callback is the place to script faults or swap an SDK, since it
 * runs before the services start; after that the tests advance frames or time and compare the
 * calls. A launch starts a fresh journal, which is why one test can launch repeatedly and still
 * expect exact lists. ValuesOfCrashKey narrows the journal to the history of a single crash key.
 */
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Firebase/Crashlytics/FirebaseCrashlytics.h"
#include "Tessel/Modules/Firebase/FirebaseCore.h"
#include "Tessel/Modules/Firebase/FirebaseDebugPages.h"
#include "Tessel/Modules/Firebase/Installations/FirebaseInstallations.h"
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfig.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/desktop/ui/SystemUi.h"
#include "qa/TestDevice.h"
#include "support/BackEndRun.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using Platform::Conduct;
using Platform::DesktopDevice;

struct FirebaseTest : Test
{
    Testing::BackEndRun run;

    // Keeps call order and repeats, so a test sees the key's whole history.
    std::vector<std::string> ValuesOfCrashKey(const std::string& key) const
    {
        std::vector<std::string> values;
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.call == "SetCustomKey" && entry.args[0] == key)
                values.push_back(entry.args[1]);
        return values;
    }
};

TEST_F(FirebaseTest, TheServicesStartInTheirOrder)
{
    run.LaunchAndFetch();

    std::vector<std::string> calls;
    // Leaves out platform and AppsFlyer calls, crash keys, activation, and user properties other
    // than sign_up_method. What remains is compared as a full list, so an added or reordered SDK
    // call fails here. The check of args[0] is reached only for SetUserProperty.
    for (const Platform::JournalEntry& entry : run.JournalEntries())
        if (!entry.service.starts_with("com.") && !entry.service.starts_with("android.") &&
            !entry.service.starts_with("AppsFlyer") && entry.call != "SetCustomKey" &&
            !(entry.call == "SetUserProperty" && entry.args[0] != "sign_up_method") && entry.call != "Activate")
            calls.push_back(entry.service + '.' + entry.call);

    EXPECT_THAT(calls, ElementsAre("FirebaseApp.SetLogLevel", "FirebaseApp.CheckDependencies",
                                   "Crashlytics.SetCollectionEnabled", "Crashlytics.SetUserId",
                                   "FirebaseAnalytics.SetCollectionEnabled", "FirebaseAnalytics.SetUserProperty",
                                   "FirebaseAnalytics.SetUserId", "FirebaseAnalytics.SetSessionTimeoutDuration",
                                   "RemoteConfig.SetDefaults", "RemoteConfig.Fetch", "Installations.GetToken",
                                   "Installations.GetId"));
    EXPECT_THAT(run.Calls("FirebaseApp", "SetLogLevel"), ElementsAre(R"(["Assert"])"));
}

TEST_F(FirebaseTest, AStepThatFaultsIsLoggedAndTheRestFollow)
{
    for (const std::string step : {"FirebaseApp.SetLogLevel", "FirebaseApp.CheckDependencies",
                                   "Crashlytics.SetCollectionEnabled", "FirebaseAnalytics.SetUserId"})
    {
        // Each step gets its own launch, and a fault in it must block neither readiness nor the
        // last service in the order, which still obtains its id.
        run.LaunchAndFetch([&] { DesktopDevice::Current().Script(step, Conduct::Fail); });
        EXPECT_TRUE(run.Logged(step + " failed")) << step;
        EXPECT_TRUE(FirebaseCore::Instance().IsReady() && FirebaseCore::Instance().CanProceedToGameplay()) << step;
        EXPECT_TRUE(FirebaseInstallations::Instance().Id()) << step;
    }
}

TEST_F(FirebaseTest, MissingDependenciesAreLoggedAndACheckThatAnswersAtOnceStillEndsInALaterFrame)
{
    // Answers without ever suspending, the case in which readiness could come inside Launch
    // itself. It must wait for the next frame, and then a missing dependency is logged but does
    // not hold readiness back.
    struct Hasty : Platform::IFirebaseAppSdk
    {
        void SetLogLevel(Platform::FirebaseLogLevel) override {}
        Engine::Task<Platform::DependencyStatus> CheckDependenciesAsync() override
        {
            co_return Platform::DependencyStatus::UnavailableMissing;
        }
    };
    run.Launch([] { Platform::InstallSdk<Platform::IFirebaseAppSdk>(std::make_shared<Hasty>()); });
    EXPECT_FALSE(FirebaseCore::Instance().IsReady());

    run.Step();
    EXPECT_TRUE(FirebaseCore::Instance().IsReady());
    EXPECT_TRUE(run.Logged("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

using FirebaseThreadsTest = FirebaseTest;

// The alias gives this test a suite name of its own on the same fixture, so a filter can select
// it.
TEST_F(FirebaseThreadsTest, CrashReportsFromAnyThreadWaitUntilFirebaseIsReady)
{
    run.Launch([] { DesktopDevice::Current().Script("FirebaseApp.CheckDependencies", Conduct::Late); });
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::runtime_error("early"));
    std::jthread([] { FirebaseCrashlytics::Instance().LogAsync("from a worker"); }).join();

    // Stops one second short of the late answer and then goes one second past it: nothing may be
    // sent before, and afterwards the exception goes out once.
    run.RunFor(DesktopDevice::LateDelay - 1s);
    EXPECT_THAT(run.Calls("Crashlytics", "LogException"), IsEmpty());

    run.RunFor(2s);
    EXPECT_THAT(run.Calls("Crashlytics", "LogException"), ElementsAre(R"(["early"])"));
    EXPECT_THAT(run.Calls("Crashlytics", "Log"), Contains(R"(["from a worker"])"));
}

TEST_F(FirebaseTest, CrashKeysFollowTheNetworkTheFocusAndTheQuit)
{
    run.LaunchAndFetch();
    DesktopDevice::Current().SetOnline(false);
    run.Step(3);
    Engine::Runtime::Current().SetFocused(false);
    Engine::Runtime::Current().SetFocused(true);
    run.Quit();

    // The network and quit keys get a value at the start, while the focus key is first written
    // when the focus changes.
    EXPECT_THAT(ValuesOfCrashKey("ts-network"), ElementsAre("ReachableViaLocalAreaNetwork", "NotReachable"));
    EXPECT_THAT(ValuesOfCrashKey("ts-focus"), ElementsAre("False", "True"));
    EXPECT_THAT(ValuesOfCrashKey("ts-quit"), ElementsAre("False", "True"));
}

TEST_F(FirebaseTest, CollectionFollowsTheConsents)
{
    const auto analytics = [&] { return run.Calls("FirebaseAnalytics", "SetCollectionEnabled"); };
    run.IsReturningPlayer = false;
    run.Profile.country = "CA";
    run.Launch();
    run.RunFor(1s);
    ConsentManager::Instance().AcceptTermsAndTargetedAds();
    ConsentManager::Instance().Ads().WithdrawConsent();

    // Withdrawing the ads consent turns Crashlytics off again but makes no further call to
    // analytics.
    EXPECT_THAT(analytics(), ElementsAre("[false]", "[true]"));
    EXPECT_THAT(run.Calls("Crashlytics", "SetCollectionEnabled"), ElementsAre("[false]", "[true]", "[false]"));

    run.Profile.country = "US";
    // The stored choices are deleted so that the new country starts from nothing; there collection
    // is on from the first call.
    run.Launch([] { Engine::Prefs().DeleteAll(); });
    run.RunFor(1s);
    EXPECT_THAT(analytics(), ElementsAre("[true]"));
}

TEST_F(FirebaseTest, TheTokenWaitsForTheNetworkAndGivesUpAfterTenAttempts)
{
    std::vector<std::string> announced;
    run.Profile.online = false;
    run.Launch([&] {
        DesktopDevice::Current().Script("Installations.GetToken", Conduct::Fail);
        const auto note = [&](const std::string& value) { announced.push_back(value); };
        FirebaseInstallations::Instance().OnTokenReady.Subscribe(Engine::Runtime::Current(), note);
        FirebaseInstallations::Instance().OnIdReady.Subscribe(Engine::Runtime::Current(), note);
    });
    run.RunFor(20s);
    EXPECT_THAT(run.Calls("Installations", "GetToken"), IsEmpty());

    DesktopDevice::Current().SetOnline(true);
    // The 20 seconds offline use up no attempts. Once online, the ten tries end between the fifth
    // and the seventh second; then "EmptyToken" is announced in place of a token, and the id still
    // follows.
    run.RunFor(5s);
    EXPECT_THAT(announced, IsEmpty());

    run.RunFor(2s);
    EXPECT_THAT(run.Calls("Installations", "GetToken"), AllOf(SizeIs(10), Each("[true]")));
    EXPECT_THAT(announced, ElementsAre("EmptyToken", SizeIs(22)));
}

TEST_F(FirebaseTest, ListingTheTokenOnTheServerGivesQaAccess)
{
    run.LaunchAndFetch();
    EXPECT_FALSE(TestDevice::Instance().IsEnabled());

    run.FetchAgain("DebugMenuConfig", fmt::format(R"({{"EnabledDebugDeviceTokenIDs": ["{}"]}})",
                                                  FirebaseInstallations::Instance().Token().value()));
    EXPECT_TRUE(TestDevice::Instance().IsEnabled());
}

TEST_F(FirebaseTest, TheQaPagesAskForTheirArgumentsAndReachTheSdks)
{
    // The steps give the dialog time to open before it is answered and let the answer reach the
    // page afterwards.
    const auto answer = [&](const std::string& button, const std::string& text) {
        run.Step(2);
        Platform::SystemUi::Current().Answer(button, text);
        run.Step(3);
    };
    run.LaunchAndFetch();

    auto analytics = Testing::QaPage::Open<FirebaseAnalyticsDebugPage>(run);
    analytics.Press("Log custom event");
    // A blank answer keeps the suggested text: the event name stays test_event, the parameter
    // becomes level, and its value stays test_value.
    answer("Next", "");
    answer("Next", "level");
    answer("Send", "");
    EXPECT_THAT(run.Calls("FirebaseAnalytics", "LogEvent"), ElementsAre(R"(["test_event",{"level":"test_value"}])"));
    EXPECT_EQ(analytics.ValueOf("Events Sent"), "1");

    auto crashlytics = Testing::QaPage::Open<FirebaseCrashlyticsDebugPage>(run);
    crashlytics.Press("Set custom key");
    answer("Next", "mood");
    answer("Set", "good");
    crashlytics.Press("Log Ts Version");
    crashlytics.Press("Log Ts Version");
    EXPECT_THAT(ValuesOfCrashKey("mood"), ElementsAre("good"));
    EXPECT_THAT(run.Calls("Crashlytics", "Log"), Contains(R"(["Test Log 1 for version 1.4.2"])"));
}

} // namespace
