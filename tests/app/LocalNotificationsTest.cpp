/*
 * Checks the reminder schedule that is built when the app loses focus, the record that is kept of
 * it, and the rules for asking for the notification permission. A run launches the app on a
 * simulated device, leaves and returns to trigger scheduling, and ends rounds to trigger the
 * question. Results are read from three places that must agree: the service's list, the saved data
 * and the journal of platform calls. Permission comes first, since leaving the app without it
 * schedules nothing.
 */
#include "Tessel/Modules/LocalNotifications/LocalNotifications.h"

#include "Tessel/Modules/LocalNotifications/LocalNotificationsDebugMenu.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/persistence/DataCache.h"
#include "support/QaPage.h"
#include "support/app/RetentionRun.h"

namespace
{

using namespace std::chrono;
using namespace Tessel;
using testing::HasSubstr;
using Testing::RetentionRun;

constexpr const char* Granted = R"({"notifications": "Granted"})";

LocalNotifications& Service()
{
    return *LocalNotifications::Instance();
}

Notifications::Data Saved()
{
    return DataCache::LoadData<Notifications::Data>("local_notifications_data").value();
}

int HourOf(const LocalNotificationData& data)
{
    // Subtracting the start of the day leaves the time of day, which is rounded down: 13:45 gives
    // 13.
    return static_cast<int>(floor<hours>(data.ScheduledTime - floor<days>(data.ScheduledTime)).count());
}

std::size_t TimesAsked(const RetentionRun& run)
{
    return run.Calls("Permissions", "RequestUserPermission").size();
}

TEST(LocalNotifications, TheFirstFocusLossSchedulesEveryOtherDayForElevenWeeks)
{
    RetentionRun run(Granted);
    run.Clock->SetUtcOffset(hours(-7));
    run.LaunchAfter();
    LocalizationController::ChangeLanguage(Language::German);
    // Leaving twice must schedule once, which is why the call counts below stay at 39 and 1.
    run.LeaveAndReturn();
    run.LeaveAndReturn();

    const auto future = Service().GetScheduledNotifications();
    ASSERT_EQ(future.size(), 39u);
    const auto saved = Saved().ScheduledNotifications;
    for (std::size_t slot = 0; slot < future.size(); ++slot)
    {
        // Slots fall on days 1, 3, 5 and so on to 2 * 38 + 1 = 77, which is eleven weeks.
        EXPECT_EQ(floor<days>(future[slot].ScheduledTime) - floor<days>(Engine::LocalNow()), days(2 * slot + 1));
        EXPECT_THAT(HourOf(future[slot]), testing::AnyOf(13, 19, 20));
        EXPECT_EQ(saved.at(slot).MessageId, static_cast<int>(slot % 3));
        // The stored number is negative, yet FireMoment() must lead back to the scheduled local
        // time, here with an offset of -7 hours.
        EXPECT_LT(saved.at(slot).FireTime, 0);
        EXPECT_EQ(Engine::ToLocal(saved.at(slot).FireMoment()), future[slot].ScheduledTime);
    }
    // The language was changed after the launch, so the texts must be looked up when scheduling
    // and not when starting.
    EXPECT_THAT(future[0].Body, HasSubstr("Karten"));
    EXPECT_EQ(run.Calls("Notifications", "SendNotification").size(), 39u);
    EXPECT_EQ(run.CountCalls("Crashlytics", "Scheduled notifications: 39"), 1);
}

TEST(LocalNotifications, ATapIsCountedOnceAndTheMessagesGoOnWhereTheyLeftOff)
{
    RetentionRun run(Granted);
    run.LaunchAfter();
    run.LeaveAndReturn();

    run.Profile.openedByNotification = true;
    // By day 4 the reminders of days 1 and 3, with messages 0 and 1, have gone out, so the new
    // schedule opens with message 2. Leaving twice afterwards must not count the tap again.
    run.LaunchAfter(days(4));
    run.LeaveAndReturn();
    run.LeaveAndReturn();
    EXPECT_EQ(run.CountCalls("FirebaseAnalytics", "zt_app_opened_by_notification"), 1);
    EXPECT_EQ(Saved().CountOfOpenAppByNotification, 1);
    EXPECT_EQ(Saved().ScheduledNotifications.at(0).MessageId, 2);
}

TEST(LocalNotifications, ReadsWhatEarlierRunsAndVersionsStored)
{
    // An hour of the day replaces the default hours 13, 19 and 20 once it has five openings: four
    // at 12 are not enough, five are, and with 22 at six and 12 at five the larger count wins.
    // Target messages of -5 and 9 lead back to 0. Under the other key, a last message of 1 is
    // followed by 2 and a target of 0 by 1. Unreadable text falls back to the defaults.
    const struct
    {
        const char* key;
        const char* record;
        std::vector<int> hours;
        int firstMessage;
    } cases[] = {
        {"local_notifications_data", R"({"AppOpenedHourCounter": {"12": 4}, "TargetMessageId": -5})", {13, 19, 20}, 0},
        {"local_notifications_data", R"({"AppOpenedHourCounter": {"12": 5}, "TargetMessageId": 9})", {12}, 0},
        {"local_notifications_data", R"({"AppOpenedHourCounter": {"22": 6, "12": 5}})", {22}, 0},
        {"local_notifications_data", "broken", {13, 19, 20}, 0},
        {"local_notofications",
         R"({"AppOpenedHourCounter": {"8": 9},
             "scheduledNotifications": [{"messageId": 1, "time": "2026-03-01T13:00:00+01:00"}]})",
         {8},
         2},
        {"local_notofications", R"({"targetMessageId": 0, "scheduledNotifications": 7})", {13, 19, 20}, 1},
        {"local_notofications", "broken", {13, 19, 20}, 0},
    };
    for (const auto& stored : cases)
    {
        SCOPED_TRACE(stored.record);
        RetentionRun run(Granted);
        // The record is written from the launch's callback because it has to be there before the
        // service loads its data.
        run.LaunchAfter({}, [&] { DataCache::SaveString(stored.key, stored.record, false); });
        run.LeaveAndReturn();
        EXPECT_THAT(HourOf(Service().GetScheduledNotifications().at(0)), testing::AnyOfArray(stored.hours));
        EXPECT_EQ(Saved().ScheduledNotifications.at(0).MessageId, stored.firstMessage);
        // Whatever was stored under this key, readable or not, must be gone afterwards, so that it
        // is not read a second time.
        EXPECT_FALSE(DataCache::HasData("local_notofications"));
    }
}

TEST(LocalNotifications, CustomOnesRebuildTheScheduleUpToItsLimit)
{
    RetentionRun run(Granted);
    run.LaunchAfter();
    run.LeaveAndReturn();
    // The numbers go on from 39 because the regular schedule holds 0 to 38. Together that makes 39
    // + 30 = 69, five above the limit of 64.
    for (int i = 0; i < 30; ++i)
        Service().ScheduleNotification(39 + i, "Custom", hours(1), "unknown", "");
    // Clears the record of the first schedule, so that the counts below belong to the rebuild
    // alone.
    run.ForgetLogAndCalls();
    run.LeaveAndReturn();

    EXPECT_EQ(Service().GetScheduledNotifications().size(), 64u);
    // The saved list leaves out the custom ones: 64 - 30 = 34, so the five that were cut are
    // regular reminders.
    EXPECT_EQ(Saved().ScheduledNotifications.size(), 34u);
    EXPECT_TRUE(run.Logged("amount of notifications: 69"));
    EXPECT_EQ(run.CountCalls("Notifications", "app_notification_icon_small"), 64);

    Platform::DesktopDevice::Current().Script("Notifications.SendNotification", Platform::Conduct::Fail);
    // A further custom notification forces another rebuild; without a change, leaving the app
    // would send nothing and the scripted failure would not be met.
    Service().ScheduleNotification(99, "Custom", hours(1));
    run.LeaveAndReturn();
    EXPECT_TRUE(run.Logged("Failed to schedule, 0 out of 64"));
}

TEST(NotificationPermission, IsAskedAtTheSeventhRoundEnd)
{
    RetentionRun run;
    run.LaunchAfter();
    // Six round ends stay just below the threshold, and leaving the app must not trigger the
    // question in their place.
    run.EndRounds(6);
    run.LeaveAndReturn();
    EXPECT_EQ(TimesAsked(run), 0u);
    EXPECT_THAT(Service().GetScheduledNotifications(), testing::IsEmpty());

    run.EndRounds();
    EXPECT_THAT(run.Calls("Permissions", "RequestUserPermission"),
                testing::ElementsAre(R"(["android.permission.POST_NOTIFICATIONS"])"));
    run.AnswerDialog("Allow");
    EXPECT_EQ(run.CountCalls("FirebaseAnalytics", "zt_notification_permission_granted"), 1);
    // The stored counter reads 6 after seven round ends, which matters to whoever changes the
    // threshold.
    EXPECT_EQ(DataCache::GetInt("notifications_endround_events"), 6);
    EXPECT_TRUE(Service().HasPermission());
}

TEST(NotificationPermission, IsAskedAgainOnALaterDayAfterADismissalButNotAfterARefusal)
{
    RetentionRun run;
    run.LaunchAfter();
    run.EndRounds(7);
    run.AnswerDialog();
    // The shorter name is also the beginning of the granted and the not-granted event, so a count
    // of 0 rules out both.
    EXPECT_EQ(run.CountCalls("FirebaseAnalytics", "zt_notification_permission"), 0);

    run.LaunchAfter(hours(1));
    run.EndRounds();
    EXPECT_EQ(TimesAsked(run), 0u);

    // The earlier rounds still count, so one round end is enough once the day has changed, 1 + 12
    // = 13 hours after the dismissal.
    run.LaunchAfter(hours(12));
    run.EndRounds();
    // The typographic apostrophe belongs to the button's label and has to match it.
    run.AnswerDialog("Don’t allow");
    EXPECT_EQ(run.CountCalls("FirebaseAnalytics", "zt_notification_permission_not_granted"), 1);

    run.LaunchAfter(days(1));
    run.EndRounds();
    EXPECT_EQ(TimesAsked(run), 0u);
}

TEST(NotificationPermission, NeedsNoQuestionOnAndroid12OrWhenGivenInTheSettings)
{
    // On API level 32 there is no runtime permission to request, and a player who has denied
    // notifications in the settings is not asked either.
    for (const char* profile : {R"({"apiLevel": 32})", R"({"notifications": "Denied"})"})
    {
        RetentionRun run(profile);
        run.LaunchAfter();
        run.EndRounds(7);
        // The setting changes while the app is running, so the return has to read it anew, without
        // another launch.
        Platform::DesktopDevice::Current().EditProfile().notifications =
            Platform::DeviceProfile::NotificationSetting::Granted;
        run.LeaveAndReturn();
        EXPECT_EQ(TimesAsked(run), 0u);
        EXPECT_EQ(Service().GetScheduledNotifications().size(), 39u);
    }
}

TEST(NotificationPermission, AManualAnswerWithoutARequestOnlyRegistersTheChannel)
{
    RetentionRun run;
    run.LaunchAndFetch();
    // After this call the round ends no longer lead to the question; TriggerEvent() has to be
    // called by hand, and the seventh call asks.
    Service().Initialize(true, "app_name", LocalNotifications::Definitions{});
    run.EndRounds(7);
    EXPECT_EQ(TimesAsked(run), 0u);

    for (int round = 0; round < 7; ++round)
        Service().TriggerEvent();
    run.AnswerDialog();
    run.Clock->SetUtcNow(Engine::UtcNow() + days(1));
    // A day after the dismissal a single event is enough to ask again.
    Service().TriggerEvent();
    run.AnswerDialog("Allow");
    EXPECT_EQ(run.Calls("Notifications", "RegisterNotificationChannel").size(), 1u);
    EXPECT_FALSE(run.Logged("permission finished"));
}

TEST(LocalNotificationsPage, SchedulesAndSendsATestNotification)
{
    RetentionRun run(Granted);
    run.LaunchAfter();
    auto page = Testing::QaPage::Open<LocalNotificationsDebugMenu>(run);
    EXPECT_EQ(page.ValueOf("Permission status:"), "Allowed");
    EXPECT_FALSE(page.Find<ButtonControl>("Refresh Next").IsInteractable());

    page.Press("Schedule notifications");
    EXPECT_THAT(page.ValueOf("Upcoming:"), HasSubstr("Position: 39"));
    page.Press("Test in 1s");
    // The notice comes a second after the press, so the run has to go on until it shows.
    EXPECT_TRUE(run.RunUntil([] { return Platform::SystemUi::Current().GetNotice() == "Canasta\nTest notification"; }));
}

} // namespace
