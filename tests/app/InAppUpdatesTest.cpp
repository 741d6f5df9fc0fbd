/*
 * Launches a simulated app on chosen days and checks when an update is offered, when it is
 * installed and which schedule keys stay in the preferences. The first number of DaysToShow counts
 * from the day a version is detected, each later one from the offer before it. The journal of
 * AppUpdates calls is the evidence, and it has to start afresh with a launch, or an old offer
 * would count again.
 */
#include "Tessel/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tessel/Modules/InAppUpdates/InAppUpdateDebugPage.h"
#include "engine/io/PreferenceStore.h"
#include "support/QaPage.h"
#include "support/app/RetentionRun.h"

namespace
{

using namespace std::chrono;
using namespace Tessel;
using Engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;

struct UpdateRun : Testing::RetentionRun
{
    // The profile's priority of 3 leads to a flexible offer. daysToShow is pasted in as JSON text,
    // so it must itself be a valid array.
    explicit UpdateRun(const std::string& daysToShow = "[3, 7, 7]")
        : RetentionRun(R"({"update": {"version": 120, "priority": 3}})")
    {
        SetSection("InAppUpdatesConfig", R"({"ShouldInitialize": true, "DaysToShow": )" + daysToShow + "}");
    }

    std::vector<std::string> Offers() const { return Calls("AppUpdates", "StartUpdate"); }
};

TEST(InAppUpdates, AreOffUnlessTheServerSwitchesThemOn)
{
    Testing::RetentionRun run(R"({"update": {"version": 120}})");
    run.LaunchAfter();
    EXPECT_THAT(run.Calls("AppUpdates", "GetAppUpdateInfo"), IsEmpty());
    EXPECT_EQ(InAppUpdateController::Instance()->GetStatus(), ModuleStatus::Disabled);
    EXPECT_THAT(Testing::QaPage::Open<InAppUpdateDebugPage>(run).Text(), testing::HasSubstr("not initialized"));
}

TEST(InAppUpdates, AFlexibleUpdateIsOfferedOnDayThreeAndInstalledAtTheNextRoundEnd)
{
    UpdateRun run;
    // The first launch detects the version, so these three are days 0, 1 and 2, and the launch
    // after the loop is day 3.
    for (int day = 0; day < 3; ++day)
    {
        run.LaunchAfter(days(1));
        EXPECT_THAT(run.Offers(), IsEmpty());
    }
    run.LaunchAfter(days(1));
    EXPECT_THAT(run.Offers(), ElementsAre(R"(["Flexible",false])"));
    EXPECT_EQ(Prefs().GetInt("InAppUpdates-UsedIndex", -1), 0);

    run.AnswerDialog("Update");
    // This round ends before the download is done and must install nothing. The five seconds then
    // let the download finish.
    run.EndRounds();
    run.RunFor(seconds(5));
    EXPECT_THAT(run.Calls("AppUpdates", "CompleteUpdate"), IsEmpty());
    run.EndRounds(2);
    EXPECT_EQ(run.Calls("AppUpdates", "CompleteUpdate").size(), 1u);
    EXPECT_FALSE(Prefs().HasKey("InAppUpdates-LastCheckedVersion"));
}

TEST(InAppUpdates, ALateOfferDelaysTheLaterOnesAndARefusalQueuesNothing)
{
    UpdateRun run;
    std::vector<int> offeredOn;
    int today = 0;
    for (const int day : {0, 5, 11, 12, 18, 19, 60})
    {
        // exchange() returns the previous day while storing the new one: the launch for day 11
        // moves the clock by 11 - 5 = 6 days. The offer due on day 3 comes on day 5, which puts
        // the next ones on 5 + 7 = 12 and 12 + 7 = 19.
        run.LaunchAfter(days(day - std::exchange(today, day)));
        if (!run.Offers().empty())
            offeredOn.push_back(day);
        run.AnswerDialog();
        run.EndRounds();
        EXPECT_THAT(run.Calls("AppUpdates", "CompleteUpdate"), IsEmpty());
    }
    EXPECT_THAT(offeredOn, ElementsAre(5, 12, 19));
}

TEST(InAppUpdates, ANewerVersionStartsAtTheFirstStepAndAFailedCheckErasesTheSchedule)
{
    UpdateRun run("[0, 7]");
    run.LaunchAfter();
    run.Profile.update.version = 121;
    // Version 120 would now wait for its step of 7 days, while 121 begins at step 0 and is offered
    // at once.
    run.LaunchAfter(days(1));
    EXPECT_EQ(run.Offers().size(), 1u);
    EXPECT_EQ(Prefs().GetInt("InAppUpdates-LastCheckedVersion"), 121);

    run.Profile.online = false;
    run.LaunchAfter(days(1));
    EXPECT_FALSE(Prefs().HasKey("InAppUpdates-LastUpdateDetectedDate"));
}

TEST(InAppUpdates, AnUrgentUpdateIsImmediateAndErasesTheScheduleAtOnce)
{
    UpdateRun run("[0]");
    run.Profile.update.priority = 4;
    run.LaunchAfter();
    EXPECT_THAT(run.Offers(), ElementsAre(R"(["Immediate",false])"));
    EXPECT_FALSE(Prefs().HasKey("InAppUpdates-UsedIndex"));
}

TEST(InAppUpdates, ADownloadFromTheQaPageIsStillPendingAtTheNextLaunch)
{
    UpdateRun run;
    run.LaunchAfter();
    auto page = Testing::QaPage::Open<InAppUpdateDebugPage>(run);
    page.Press("Download Update");
    run.AnswerDialog("Update");
    run.RunFor(seconds(5));
    EXPECT_EQ(page.ValueOf("Download Progress"), "100.0%");
    EXPECT_NO_THROW(page.Find<ButtonControl>("Complete Update"));

    run.LaunchAfter();
    Platform::DesktopDevice::Current().Script("AppUpdates.CompleteUpdate", Platform::Conduct::Fail);
    // The error can appear only if this round end tries to install what the earlier run
    // downloaded.
    run.EndRounds();
    EXPECT_TRUE(run.Logged("Update failed with error: ErrorInternalError"));
}

} // namespace
