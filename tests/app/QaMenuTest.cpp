/*
 * Checks who gets the QA menu and the log, and what the menu does once it is open. Access comes
 * from a token listed in the remote config, a development build or an installed probe app, and a
 * stored opt-out overrides the build. The verdict is read from what the crash reports and the
 * analytics were told and from the log. The last case goes through the menu in a real window and
 * ends by writing the same opt-out key that an earlier case sets by hand.
 */
#include "Tessel/Utilities/SafeArea/DeviceNotchUtility.h"
#include "Tessel/device/Native.h"
#include "Tessel/services/IFirebaseInstallations.h"
#include "engine/io/PreferenceStore.h"
#include "qa/DebugMenuSystem.h"
#include "qa/DebugPageType.h"
#include "qa/TestDevice.h"
#include "support/Ui.h"
#include "support/app/AppRun.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using namespace std::chrono_literals;
using testing::Contains;

// Fixture and app run in one, so the tests call Launch(), Step() and the journal directly.
struct QaMenu : testing::Test, Testing::AppRun
{
    QaMenu() : AppRun(R"({"base": "phone"})") {}

    void Start(const Engine::Action& prepare = {})
    {
        // The ten seconds leave time for the access to be decided and reported.
        Launch(prepare);
        RunFor(10s);
    }

    static DebugMenuSystem& Menu() { return *DebugMenuSystem::Instance(); }

    static std::vector<std::string> VisibleTabs()
    {
        std::vector<std::string> titles;
        for (const DebugMenuTab& tab : Menu().GetTabs())
            if (tab.IsVisible)
                titles.push_back(tab.Text);
        return titles;
    }

    /// What the crash reports and the analytics were last told of the device.
    std::string ReportedAccess() const
    {
        // Later entries overwrite earlier ones, so the last report of a key remains. Both services
        // can share the map because the two keys differ. A key that was never reported reads as
        // empty and matches neither "True" nor "False".
        std::map<std::string, std::string> last;
        for (const auto& [service, call, args] : JournalEntries())
            if (call == "SetCustomKey" || call == "SetUserProperty")
                last[args[0].get<std::string>()] = args[1].get<std::string>();
        return last["ts-debug"] + ' ' + last["debug_device"];
    }

    Testing::Ui ui{*this};
};

TEST_F(QaMenu, AListedTokenMakesATestDeviceAndSwitchesTheLogOn)
{
    Start();
    EXPECT_EQ(ReportedAccess(), "False False");
    EXPECT_FALSE(Engine::Log().IsEnabled());

    // The token can be asked for only while the app runs, so one start without access has to come
    // before the list that names it.
    const std::string token = ServiceLocator<IFirebaseInstallations>::Instance()->Token().value();
    Profile.remoteConfig["DebugMenuConfig"]["EnabledDebugDeviceTokenIDs"] = {token};
    Clock->Advance(48h);
    Start();
    EXPECT_EQ(ReportedAccess(), "True True");
    // Of the three verdicts only the third turns true, which is the one the listed token decides.
    EXPECT_TRUE(Logged("[DBG] IsDebugDevice: False, False, True"));
}

TEST_F(QaMenu, WithoutAccessNothingIsLoggedButBreadcrumbsStillReachTheCrashReports)
{
    Start([] { Engine::Prefs().SetInt("crumbs_enabled", 1); });
    EXPECT_FALSE(Engine::Log().IsEnabled());
    // Only the access rule's own verdict, which the set-up of the log waits for, comes before it.
    EXPECT_THAT(LogLines(), testing::Each(testing::AnyOf(testing::HasSubstr("[DBG] IsDebugDevice: False, False, False"),
                                                         testing::HasSubstr("LocalDevice Debug Status: False"))));
    EXPECT_FALSE(Logged("InitializeModule "));
    // The breadcrumbs go straight to the crash reports, so a silent log must not silence them.
    EXPECT_THAT(Calls("Crashlytics", "Log"), Contains(R"(["TesselInitializer InitializeRoutine"])"));
}

TEST_F(QaMenu, TheOptOutWinsOverADevelopmentBuildUntilTheHiddenTapsClearIt)
{
    Build.isDevelopmentBuild = true;
    Start([] { Engine::Prefs().SetInt("DEBUG_DISABLED", 1); });
    EXPECT_EQ(ReportedAccess(), "False False");
    // With the opt-out set, the device is not even searched for the probe app.
    EXPECT_THAT(Calls("com.tovalo.android.nativeplugins.NativePackageManager", "isPackageInstalled"),
                testing::Not(Contains(testing::HasSubstr("qaprobe"))));

    // The full number of attempts still leaves the menu shut, and the next one opens it.
    for (int tap = 0; tap < DebugMenuSystem::ProductionBuildAttemptsCount; ++tap)
        Menu().OpenMenuWithProductionSecurity();
    EXPECT_FALSE(Menu().IsOpened());
    Menu().OpenMenuWithProductionSecurity();
    EXPECT_TRUE(Menu().IsOpened());
    // Opening the menu this way gives no access yet: one tab is visible and the device is not a
    // test device. The taps do clear the opt-out, and the next start, which does not set it again,
    // follows the development build.
    EXPECT_THAT(VisibleTabs(), testing::ElementsAre("Info"));
    EXPECT_FALSE(TestDevice::Instance().IsEnabled());

    Start();
    EXPECT_EQ(ReportedAccess(), "True True");
}

TEST_F(QaMenu, WithAccessEveryPageOpensAndPressesAreReported)
{
    Profile.installedApps = {"org.quivbel.hybrida.qaprobe"};
    WithWindow = true;
    Start();
    Menu().OpenMenuWithProductionSecurity();
    const std::vector<std::string> tabs = VisibleTabs();
    // Checks that there are many tabs before the first two are read by index.
    ASSERT_GT(tabs.size(), 15);
    EXPECT_EQ(tabs[0] + ' ' + tabs[1], "Main Info");
    EXPECT_LT(std::ranges::find(tabs, "QA Device"), std::ranges::find(tabs, "Dependency Manager"));
    std::vector<std::string> coloured;
    for (const DebugMenuTab& tab : Menu().GetTabs())
        if (tab.Color)
        {
            EXPECT_EQ(*tab.Color, ServiceTabColor) << tab.Text;
            coloured.push_back(tab.Text);
        }
    EXPECT_THAT(coloured,
                testing::UnorderedElementsAre("Local Notifications", "Remote Config", "Firebase Crashlytics", "Ads"));

    // The key toggles the menu, so the second press brings it back for the steps that follow.
    ui.PressKey(Qt::Key_D);
    EXPECT_FALSE(ui.Shows("qaTabs"));
    ui.PressKey(Qt::Key_D);
    // The tab list is closed between visits and must be opened before a tab can be tapped; the two
    // steps let the new page be laid out.
    const auto open = [this](const std::string& tab) {
        ui.Tap("qaTabs");
        ui.Tap("qaTab:" + tab);
        Step(2);
    };
    for (const std::string& tab : tabs)
    {
        open(tab);
        EXPECT_EQ(Menu().Title(), tab);
        ui.SaveScreenshot("qa-" + tab);
    }

    open("Localization");
    ui.Tap("qaDropdown");
    ui.Tap("qaOption:German");
    // The menu's own texts must follow the new language at once, without a restart.
    EXPECT_TRUE(ui.ShowsText("Schließen"));

    open("Info");
    ui.Tap("qa:Profiler");
    RunFor(1s);
    EXPECT_TRUE(ui.ShowsText("60 fps"));
    const double belowCutOut = Native::ConvertPixelsToDp(DeviceNotchUtility::TopNotchHeight());
    // Without a cut-out the next two checks would prove nothing. They hold the profiler to a band
    // of 24 units right below it.
    ASSERT_GT(belowCutOut, 0);
    EXPECT_GT(ui.AreaOf(*ui.Find("profiler")).top(), belowCutOut);
    EXPECT_LT(ui.AreaOf(*ui.Find("profiler")).top(), belowCutOut + 24);

    open("QA Device");
    ui.Tap("qa:Print Id in logs");
    EXPECT_THAT(Calls("Crashlytics", "Log"),
                Contains(R"(["DebugDeviceDebugMenuPage->[Print Id in logs] caller `PrintId()`"])"));
    EXPECT_TRUE(Logged("Device Unique Id: " + Engine::Device().uniqueId));
    ui.Tap("qa:Disable Debug");
    EXPECT_EQ(Engine::Prefs().GetInt("DEBUG_DISABLED"), 1);
    ui.Tap("qaTabs");
    ui.SaveScreenshot("qa-tabs");
}

} // namespace
} // namespace Tessel
