/*
 * Opens the debug pages one by one, presses their buttons by label and compares the text that they
 * show, while a simulated device answers for the system. Presses go through QaPage, answers to
 * system dialogs through the fixture's Answer, and the calls that reach the platform are read back
 * from the run. The tests share the fixture's profile: its country turns up in the mail, and its
 * one installed app decides what polling and launching report.
 */
#include "Tessel/events/EventManager.h"
#include "engine/io/Resources.h"
#include "platform/desktop/ui/SystemUi.h"
#include "qa/BuildInfo.h"
#include "qa/pages/DevicePages.h"
#include "qa/pages/FrameworkPages.h"
#include "qa/pages/MainPage.h"
#include "support/QaPage.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using Platform::SystemUi;
using testing::HasSubstr;
using Testing::QaPage;

struct QaPages : testing::Test
{
    // Answers the system dialog that is open, with typed text where it has a field, and steps
    // three frames so that the page has taken the answer in before the test reads it.
    void Answer(const std::string& button, const std::string& text = {})
    {
        SystemUi::Current().Answer(button, text);
        run.Step(3);
    }

    Testing::LaunchedRun run{R"({"base": "phone", "country": "de", "installedApps": ["com.here"]})"};
};

TEST_F(QaPages, GroupedButtonsPairUpAndRowsRefreshOnlyWhileShown)
{
    auto& page = Engine::Scenes().CreatePersistentObject("Page").Add<ExternalPage>();
    int reads = 0;
    page.AddButton("a", {}, true);
    const Control& second = page.AddButton("b", {}, true);
    page.AddButton("c", {}, true);
    page.AddText("reads", [&] { return std::to_string(++reads); });
    page.AddButton("d", {}, true);
    page.AddButton(
        "clear", [&] { page.ClearPage(); }, true);
    QaPage tester(run, page);
    EXPECT_EQ(reads, 1);
    // Grouped buttons pair up two by two, so a third one starts a row: c stands alone because the
    // text after it ends the group, and d pairs with clear. The row's function ran once as the
    // tester was made and once for this reading, hence 2.
    EXPECT_EQ(tester.Text(), "a | b\nc\nreads: 2\nd | clear\n");

    page.RemoveItem(&second);
    // While the page is inactive, reading it does not run the row's function, so the count stays
    // at 2. Removing b leaves a alone in its row, and c does not move up.
    page.GetObject().SetActive(false);
    EXPECT_EQ(tester.Text(), "a\nc\nreads: 2\nd | clear\n");
    tester.Press("clear");
    EXPECT_EQ(tester.Text(), "");
}

TEST_F(QaPages, ContactUsOpensAMailOrSaysThatThereIsNoComposer)
{
    auto page = QaPage::Open<NativeUtilsDebugPage>(run);
    page.Press("Contact Us");
    const std::string url = run.Calls("System", "OpenUrl").at(0);
    EXPECT_THAT(url, HasSubstr("mailto:support%40example.com?subject=Feedback%20Canasta%20Example%20Games%20Android%20"
                               "v1.4.2&body=Writing%20a%20few"));
    EXPECT_THAT(url, HasSubstr("Country%3A%20DE%0A"));
    EXPECT_FALSE(SystemUi::Current().Top());

    // From here on the system refuses to open addresses, so the same button has to show a message
    // in place of the composer.
    Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Fail);
    page.Press("Contact Us");
    ASSERT_TRUE(SystemUi::Current().Top());
    EXPECT_EQ(SystemUi::Current().Top()->Message, "No email composer");
}

TEST_F(QaPages, FiveNoticesFollowOneAnother)
{
    auto page = QaPage::Open<NativePopupsDebugPage>(run);
    page.Press("Test 5 Notices");
    for (std::size_t shown = 1; shown <= 5; ++shown)
    {
        // The count grows by one with each answer: a notice is not shown before the one ahead of
        // it is closed.
        EXPECT_EQ(run.Calls("com.tovalo.android.nativeplugins.NativeAlert", "showAlert").size(), shown);
        Answer("OK");
    }
    EXPECT_EQ(page.ValueOf("Test 5 Popups"), "SUCCESS");

    page.Press("Question");
    Answer("NO");
    EXPECT_EQ(page.ValueOf("Last Response"), "Question NO");
}

TEST_F(QaPages, AppsArePolledAndLaunched)
{
    auto page = QaPage::Open<DeviceAppsDebugPage>(run);
    // The empty name and the repeated one add no line, so four polls leave two entries, in the
    // order in which they were first asked.
    for (const char* id : {"com.here", "", "com.gone", "com.here"})
    {
        page.Press("Poll Application");
        Answer("Poll", id);
    }
    EXPECT_EQ(page.ValueOf("Polled Applications"), "com.here installed\ncom.gone not installed\n");

    page.Press("Launch Application");
    Answer("Launch", "com.gone");
    ASSERT_TRUE(SystemUi::Current().Top());
    EXPECT_EQ(SystemUi::Current().Top()->Message, "Application could not be launched.");
}

TEST_F(QaPages, AnAlertTakesTypingAndCannotBeCancelled)
{
    run.WithWindow = true;
    run.Launch();
    Testing::Ui ui(run);
    QaPage::Open<NativePopupsDebugPage>(run).Press("Test Input");
    // Neither Back nor a tap near the window's corner closes the alert, so the typing that follows
    // still lands in its field.
    ui.PressBack();
    ui.Tap(QPointF(5, 5));
    ui.Type("dd");
    SystemUi::ShowNotice("The store page of com.example.canasta would open here.");
    ui.SaveScreenshot("system-alert");
    ui.Tap("system:OK");
    run.Step(3);
    EXPECT_TRUE(ui.ShowsText("You entered: dd"));
}

TEST_F(QaPages, TheEventManagerListsWaitingInterruptions)
{
    auto page = QaPage::Open<EventManagerDebugMenu>(run);
    EventManager::Instance().EnqueueDistraction({Engine::Runtime::Current(), "Rate", [] { return true; }}, 3);
    page.Press("Refresh list");
    EXPECT_EQ(page.ValueOf("Upcoming Distractions"), "Priority: 3 Name: Rate\n");
    page.Press("Can Distract User");
    page.Press("Refresh list");
    EXPECT_EQ(page.ValueOf("Upcoming Distractions"), "");
}

TEST_F(QaPages, MainCountsTheModulesByStatus)
{
    EXPECT_EQ(QaPage::Plain(MainPage::GetTesselStatus()), "Instance is NULL");

    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("Start-up");
    // The object is inactive while the component is added, so InitializeOnAwake can be cleared
    // before the object wakes. The modules are then collected but not initialized, which is the
    // second of the three states checked here.
    object.SetActive(false);
    auto& initializer = object.Add<TesselInitializer>(TesselInitializer::Wiring{[](TesselInitializer& modules) {
        for (const char* name : {"A", "B", "C", "D"})
            modules.AddModule({.Name = name});
    }});
    initializer.InitializeOnAwake = false;
    object.SetActive(true);
    initializer.CollectModules();
    EXPECT_EQ(QaPage::Plain(MainPage::GetTesselStatus()), "Modules haven't been Initialized yet");

    for (auto* module : initializer.AllModules())
        module->SetInitializingStatus(module->Name == "B" ? ModuleStatus::Error : ModuleStatus::Ready);
    // B failed while A, C and D are ready, which gives 1 and 3. This compares the raw text, with
    // the colours that Plain takes out above.
    EXPECT_EQ(MainPage::GetTesselStatus(), "<color=#FF7862FF>Error 1</color><color=#61FF72FF> Ready 3</color>");
}

TEST_F(QaPages, ABrokenBuildNumberReadsAsZeroAndIsReportedOnce)
{
    Engine::Resources::Override(BuildNumber::FileName, "seven");
    // Two reads in one expression: both have to give 0, and together they may log the complaint
    // just once.
    EXPECT_EQ(BuildNumber::GetBuildNumber() + BuildNumber::GetBuildNumber(), 0);
    EXPECT_EQ(run.CountLogged("holds no build number"), 1);
}

} // namespace
} // namespace Tessel
