/*
 * Drives the debug console through a launched app: an error raises the popup, whose buttons mail,
 * clear and suppress what was logged, and without access no popup exists at all. The last test
 * asks for access and logs from a second thread while the main thread changes the token and steps
 * frames.
 */
#include "qa/LogConsole.h"

#include "Tessel/diagnostics/Debug.h"
#include "qa/TestDevice.h"
#include "support/Ui.h"

#include <gmock/gmock.h>

#include <thread>

namespace Tessel
{
namespace
{

TEST(LogConsole, AnErrorBringsUpThePopupUntilItIsSuppressed)
{
    Testing::TestRun run(R"({"base": "phone"})");
    Testing::Ui ui(run);
    run.WithWindow = true;
    run.Build.isDevelopmentBuild = true;
    run.Launch(DebugConsoleManager::Initialize);
    Debug::LogWarning("Only a warning");
    run.Step(2);
    EXPECT_FALSE(ui.Shows("consolePopup"));

    // A loop, so that both errors have the same stack trace.
    for (const bool isSuppressed : {false, true})
    {
        // The first pass ends by suppressing this error in the console. The second logs it again
        // from here and expects no popup, then leaves the loop, since there is nothing to tap.
        Debug::LogError("Something broke");
        run.Step();
        ASSERT_EQ(ui.Shows("consolePopup"), !isSuppressed);
        if (isSuppressed)
            break;

        ui.SaveScreenshot("console-popup");
        ui.Tap("consolePopup");
        ui.Tap("consoleLine");
        ui.Tap("consoleSuppress");
        EXPECT_TRUE(ui.ShowsText("Disclose Popup"));
        ui.SaveScreenshot("console");
        ui.Tap("consoleEmail");
        ui.Tap("consoleClear");
        EXPECT_FALSE(ui.Shows("consoleLine"));
        ui.Tap("consoleClose");
        ui.Tap("consolePopupClose");
    }
    // The second pass breaks off before the mail button, so exactly one address is opened.
    EXPECT_THAT(run.Calls("System", "OpenUrl"), testing::ElementsAre(testing::HasSubstr("Something%20broke")));

    // The text is the same, but another line logs it, so its stack trace differs and the
    // suppression does not cover it.
    Debug::LogError("Something broke");
    run.Step();
    EXPECT_TRUE(ui.Shows("consolePopup"));
}

TEST(LogConsole, IsNotLoadedWithoutAccess)
{
    const Testing::LaunchedRun run;
    DebugConsoleManager::Initialize();
    EXPECT_FALSE(DebugConsoleManager::LogPopup());
}

TEST(QaThreads, AccessIsAskedAndErrorsAreLoggedFromAnyThread)
{
    Testing::LaunchedRun run(R"({"base": "qa"})");
    DebugConsoleManager::SetupRequirements();
    std::jthread worker([] {
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(TestDevice::Instance().IsEnabled());
        Debug::LogError("From a worker");
    });
    for (int i = 0; i < 20; ++i)
    {
        TestDevice::Instance().SetToken(std::to_string(i));
        run.Step();
    }
    // Joining first makes sure that the error has been logged before the step that has to show it.
    worker.join();
    run.Step();
    EXPECT_TRUE(DebugConsoleManager::LogPopup()->IsVisible());
}

} // namespace
} // namespace Tessel
