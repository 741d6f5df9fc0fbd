/*
 * Keeps a series of reminders scheduled for the days after the player leaves. When the app loses
 * focus, the platform's schedule is wiped and rebuilt from the custom notifications and from
 * generated slots that walk through the message definitions. The saved data links the runs: it
 * counts the hours of play and records which messages were scheduled, so the next rebuild can
 * choose an hour and go on from the last message that fired. Initialize comes first, as it creates
 * the platform and sets the status that lets focus changes act.
 */
#include "Tessel/Modules/LocalNotifications/LocalNotifications.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/core/Random.h"

namespace Tessel
{
namespace
{

using namespace std::chrono;
using Notifications::Notification;

/// The days after today on which a reminder fires: 1, 3, 5 and so on.
constexpr auto DaysRange = [] {
    std::array<days, LocalNotifications::CustomNotificationStartId> range{};
    for (std::size_t slot = 0; slot < range.size(); ++slot)
        range[slot] = days(2 * slot + 1);
    return range;
}();

constexpr std::array HoursRange{13, 19, 20};
/// An hour is the player's habit when more runs than these were counted in it.
constexpr int RunsBeforeHabit = 5;

// Relies on Range leaving out its upper bound: an index of 3 would run past HoursRange.
int RandomHour()
{
    return HoursRange[static_cast<std::size_t>(Engine::Random().Range(0, static_cast<int>(HoursRange.size())))];
}

minutes RandomMinutes()
{
    return minutes(Engine::Random().Range(0, 60));
}

Engine::LocalTime FromNow(Engine::Duration delay)
{
    return Engine::LocalNow() + round<Engine::Ticks>(delay);
}

void ReportFailure(const std::exception& error, std::string_view message)
{
    Debug::LogHandledException(HandledException(error, typeid(LocalNotifications), message));
}

} // namespace

// The arguments are checked before anything changes, so a throw leaves the module as it was.
// Custom notifications are dropped, so they have to be added after this call. If the platform's
// own Initialize throws, that is reported and the module still becomes Ready.
void LocalNotifications::Initialize(bool isHandledManually, const std::string& title,
                                    const std::optional<Definitions>& notifications,
                                    std::unique_ptr<ILocalNotificationsPlatform> platform)
{
    if (title.empty())
        throw std::invalid_argument("Title can't be null or empty!");
    if (!notifications)
        throw std::invalid_argument("Notifications definitions can't be null (Parameter 'notifications')");

    _status = ModuleStatus::Initializing;
    _definitions = *notifications;
    _customNotifications.clear();

    // A request that is still waiting belongs to the platform that is about to go.
    Engine::StopRoutines(*this);
    _platform = platform ? std::move(platform) : std::make_unique<AndroidLocalNotificationsPlatform>();
    CallPlatform("Notifications platform failed to initialize", [&] { _platform->Initialize(isHandledManually); });
    Engine::StartRoutine(*this, RequestPermissionAsync());
    RemoveDeliveredNotifications();
    CheckOpenedByNotification();

    // Captures the title key by value because the subscription outlives this call.
    const auto localizeTitle = [this, title] { _localizedTitle = LocalizationController::Get(title); };
    localizeTitle();
    LocalizationController::OnLocalizationUpdateEvent().Subscribe(*this, localizeTitle);

    _status = ModuleStatus::Ready;
    CrashReports::Log("Ln init");
}

bool LocalNotifications::HasPermission() const
{
    bool isAllowed = false;
    CallPlatform("Couldn't get the notification permission status",
                 [&] { isAllowed = _platform->GetPermissionStatus() == PermissionStatus::Allowed; });
    return isAllowed;
}

bool LocalNotifications::WasAppOpenedByNotification() const
{
    return _platform && _platform->GetLastReceivedNotification();
}

// Title and fire time are fixed now, not when the schedule is built, so a later language change
// does not reach this entry. Without a message id it stays out of the saved message sequence.
// Clearing the flag lets the next loss of focus rebuild the schedule.
void LocalNotifications::ScheduleNotification(int requestId, std::string text, Engine::Duration delay,
                                              std::string smallIcon, std::string largeIcon)
{
    _customNotifications.push_back(
        {{requestId, _localizedTitle, std::move(text), FromNow(delay), std::move(smallIcon), std::move(largeIcon)},
         std::nullopt});
    _isScheduledInThisRun = false;
}

void LocalNotifications::ScheduleNotifications()
{
    if (!HasPermission() || _isScheduledInThisRun)
        return;

    // Both updates come before the rebuild: UpdateTargetMessage reads the saved list that
    // ClearAndSchedule empties, and GenerateSlots uses both results.
    UpdatePreferredHour();
    UpdateTargetMessage();
    ClearAndSchedule();
    _isScheduledInThisRun = true;
}

void LocalNotifications::ClearScheduledNotifications()
{
    CallPlatform("Couldn't clear scheduled notifications", [this] { _platform->UnscheduleAll(); });
    SavedData().ScheduledNotifications.clear();
    Save();
}

void LocalNotifications::RemoveDeliveredNotifications()
{
    CallPlatform("Couldn't remove delivered notifications", [this] { _platform->RemoveDeliveredNotifications(); });
}

void LocalNotifications::ClearData()
{
    DataCache::RemoveData(Notifications::DataSaveId);
    // Puts fresh data in memory, so SavedData does not load again; ClearScheduledNotifications
    // then saves it.
    _data.emplace();
    ClearScheduledNotifications();
}

void LocalNotifications::TriggerEvent()
{
    if (_platform)
        _platform->TriggerEvent();
}

void LocalNotifications::SendTestNotification(int seconds)
{
    CallPlatform("Couldn't send a test notification", [&] {
        // Goes straight to the platform and is not recorded, so the next rebuild cancels it if it
        // has not fired yet.
        _platform->ScheduleNotification({0, _localizedTitle, "Test notification", FromNow(Engine::Duration(seconds))});
    });
}

std::vector<LocalNotificationData> LocalNotifications::GetScheduledNotifications() const
{
    std::vector<LocalNotificationData> future;
    CallPlatform("Couldn't get scheduled notifications",
                 [&] { future = _platform->GetFutureScheduledNotifications(); });
    return future;
}

std::string LocalNotifications::GetScheduledString() const
{
    std::string text;
    int position = 0;
    for (const LocalNotificationData& data : GetScheduledNotifications())
        text += fmt::format("{}\nDate: {}\nPosition: {}\nId: {}\n\n", data.Body, Engine::DateText(data.ScheduledTime),
                            ++position, data.Id);
    return text;
}

std::string LocalNotifications::GetNextNotification() const
{
    const auto future = GetScheduledNotifications();
    return future.empty() ? "" : fmt::format("{0}\n{1}", Engine::DateText(future[0].ScheduledTime), future[0].Body);
}

void LocalNotifications::OnApplicationFocus(bool focused)
{
    if (focused || _status != ModuleStatus::Ready)
        return;
    // Checked here as well as in Initialize, because a tap can bring back an app that is still
    // running.
    CheckOpenedByNotification();
    ScheduleNotifications();
}

Engine::Routine LocalNotifications::RequestPermissionAsync()
{
    Debug::Log("Request notification permission");
    // CallPlatform takes a plain call and cannot hold a co_await, so failures are caught here.
    try
    {
        if (_platform->GetPermissionStatus() != PermissionStatus::NotRequested)
            co_return;

        const std::optional<bool> given = co_await _platform->RequestNotificationPermissionAsync();
        if (!given)
            co_return;
        Debug::LogFormat("Requested notification permission finished, given: {0}", Engine::BoolText(*given));
        *given ? Analytics::NotificationPermissionAllowed() : Analytics::NotificationPermissionDenied();
    }
    catch (const std::exception& error)
    {
        ReportFailure(error, "Notification permission request failed");
    }
}

void LocalNotifications::CheckOpenedByNotification()
{
    // The platform goes on reporting a tapped notification for the rest of the run.
    const std::optional<LocalNotificationData> tapped = _platform->GetLastReceivedNotification();
    // The exchange stores the new id and returns the one before. After id 4 is counted, 4 again
    // stops here, while 7 is counted.
    if (!tapped || std::exchange(_countedNotificationId, tapped->Id) == tapped->Id)
        return;

    RemoveDeliveredNotifications();
    const int count = ++SavedData().CountOfOpenAppByNotification;
    CrashReports::Log(fmt::format("App has been opened by notification. Total count is {0}", count));
    Save();
    Analytics::AppOpenedByNotification(count);
}

// At 18:42 the time since midnight floors to 18, and that hour's count goes up. If it goes from 5
// to 6 and is the highest, 18 becomes the preferred hour; at 5 the earlier choice stays. The
// counter cannot be empty at the search, because an entry was just counted.
void LocalNotifications::UpdatePreferredHour()
{
    const Engine::LocalTime now = Engine::LocalNow();
    Notifications::HourCounter& counter = SavedData().AppOpenedHourCounter;
    ++counter[static_cast<int>(floor<hours>(now - floor<days>(now)).count())];

    const auto& [hour, runs] = *std::ranges::max_element(counter, {}, &Notifications::HourCounter::value_type::second);
    if (runs > RunsBeforeHabit && hour >= 0)
        _preferredHour = hour;
}

// The saved list is in order of fire time, so the walk can stop at the first entry still to come.
// With messages 3, 4 and 5 saved and two of them fired, the target becomes 4 and the next slots
// start at 5. If none has fired, the target stays and the same messages are used again.
void LocalNotifications::UpdateTargetMessage()
{
    Notifications::Data& data = SavedData();
    for (const Notification& scheduled : data.ScheduledNotifications)
    {
        if (scheduled.FireMoment() >= Engine::UtcNow())
            break;
        data.TargetMessageId = scheduled.MessageId;
    }
}

std::vector<LocalNotifications::Candidate> LocalNotifications::GenerateSlots()
{
    std::vector<Candidate> slots;
    if (_definitions.empty())
        return slots;

    const Engine::LocalTime today = floor<days>(Engine::LocalNow());
    int message = SavedData().TargetMessageId;
    for (const days day : DaysRange)
    {
        // Steps to the next message and wraps at the end: with four definitions, a target of 2
        // gives 3, 0, 1 and so on. A saved id that no longer fits a shorter list also starts again
        // at 0.
        message = message >= -1 && message < std::ssize(_definitions) - 1 ? message + 1 : 0;
        const LocalizedNotificationDefinition& definition = _definitions[static_cast<std::size_t>(message)];
        const hours hour(_preferredHour ? *_preferredHour : RandomHour());
        // Ids run from 0 to one below CustomNotificationStartId. With a preferred hour of 18 and a
        // random minute of 25, the second slot fires three days from today at 18:25.
        slots.push_back({{.Id = static_cast<int>(slots.size()),
                          .Title = _localizedTitle,
                          .Body = LocalizationController::Get(definition.Message),
                          .ScheduledTime = today + day + hour + RandomMinutes(),
                          .SmallIcon = definition.IconId,
                          .LargeIcon = definition.LargeIconId},
                         message});
    }
    return slots;
}

// Custom notifications are copied, not moved, because each rebuild in this run needs them again.
// Sorting comes before the cut, so the latest ones are dropped; at equal times a custom one stays
// ahead of a generated one.
std::vector<LocalNotifications::Candidate> LocalNotifications::ChooseCandidates()
{
    std::vector<Candidate> candidates = _customNotifications;
    std::ranges::move(GenerateSlots(), std::back_inserter(candidates));
    std::ranges::stable_sort(candidates, {}, &Candidate::ScheduledTime);

    if (candidates.size() > MaxNotificationsToSchedule)
    {
        Debug::LogWarningFormat("Max notification count was exceeded, amount of notifications: {0}", candidates.size());
        candidates.resize(MaxNotificationsToSchedule);
    }
    return candidates;
}

// Clearing first keeps the old schedule from being doubled. The first failure ends the loop: if
// the third call throws, two are reported as scheduled and the data is still saved. _platform
// needs no check, since ScheduleNotifications gets here only after HasPermission, which is false
// without one.
void LocalNotifications::ClearAndSchedule()
{
    ClearScheduledNotifications();
    const std::vector<Candidate> candidates = ChooseCandidates();
    int scheduled = 0;
    try
    {
        for (const Candidate& candidate : candidates)
        {
            if (candidate.MessageId)
                SavedData().ScheduledNotifications.push_back(
                    Notification::At(Engine::ToUtc(candidate.ScheduledTime), *candidate.MessageId));
            _platform->ScheduleNotification(candidate);
            ++scheduled;
        }
    }
    catch (const std::exception& error)
    {
        ReportFailure(error, fmt::format("Failed to schedule, {0} out of {1} notifications were scheduled", scheduled,
                                         candidates.size()));
    }
    CrashReports::Log(fmt::format("Scheduled notifications: {0}", scheduled));
    Save();
}

// Loads on first use and then returns the copy in memory; changes to it last beyond the run only
// after Save.
Notifications::Data& LocalNotifications::SavedData()
{
    if (!_data)
        _data.emplace(Notifications::NotificationDataMigrator::LoadData());
    return *_data;
}

void LocalNotifications::Save()
{
    DataCache::SaveData(Notifications::DataSaveId, SavedData(), true);
}

// Without a platform the call is skipped silently, and an exception is reported but not passed on.
// Either way the caller goes on with the value it set beforehand, such as false in HasPermission
// or an empty list.
void LocalNotifications::CallPlatform(std::string_view failureMessage, const Engine::Action& call) const
{
    try
    {
        if (_platform)
            call();
    }
    catch (const std::exception& error)
    {
        ReportFailure(error, failureMessage);
    }
}

} // namespace Tessel
