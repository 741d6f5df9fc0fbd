/*
 * Schedules, lists and cancels Android notifications, and decides when the player is asked to
 * allow them. RequestNotificationPermissionAsync leaves a slot for the answer and waits;
 * TryShowNotificationRequest, run from the event queue or by TriggerEvent, puts the question when
 * its pacing allows; OnResponse fills the slot. Initialize has to run first, as it chooses between
 * the two ways and loads the saved pacing.
 */
#include "Tessel/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"

#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/NativeAndroid.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCache.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/android/AndroidBridge.h"
#include "platform/notifications/INotificationCenter.h"

namespace Tessel
{
namespace
{

using namespace AndroidLocalNotificationUtils;

constexpr Engine::LocalTime LocalMinDate{Engine::MinDate.time_since_epoch()};

Platform::INotificationCenter& NotificationCenter()
{
    return Platform::Sdk<Platform::INotificationCenter>();
}

Platform::AndroidObject& HelperClass()
{
    return Platform::Android().Class(Platform::INotificationCenter::HelperClassName);
}

// Falls back when the id is empty or is not among the textures in the app's configuration.
std::string CheckIcon(const std::string& id, const std::vector<NotificationTextures>& known, const char* fallback)
{
    return !id.empty() && std::ranges::count(known, id, &NotificationTextures::Id) > 0 ? id : fallback;
}

struct AndroidVersion
{
    // API level 32 is the last one before Android 13: 32 gives true, 33 gives false.
    bool isBelow13 = NativeAndroid::GetDeviceOsVersion() <= 32;
};

} // namespace

bool ZtLocalNotificationsHelper::AreNotificationEnabled()
{
    return HelperClass().Call<bool>("AreNotificationEnabled");
}

bool ZtLocalNotificationsHelper::ShouldShowRequestPermissionRationale()
{
    return HelperClass().Call<bool>("ShouldShowRequestPermissionRationale");
}

std::vector<Platform::AndroidRef> ZtLocalNotificationsHelper::GetSavedNotificationIntents()
{
    return HelperClass().Call<std::vector<Platform::AndroidRef>>("GetSavedNotificationIntents");
}

bool AndroidLocalNotificationUtils::IsBelowAndroid13()
{
    return Engine::PerRun<AndroidVersion>().isBelow13;
}

void AndroidLocalNotificationUtils::RequestPermission(const std::function<void(ResponseType)>& onResponse)
{
    const auto respond = [&](ResponseType response) {
        // Takes its own copy of onResponse, because the outer lambda holds only a reference and
        // the answer can come after RequestPermission has returned.
        return [onResponse, response] { ActionExtensions::InvokeOnMainThread(onResponse, response); };
    };
    Platform::Sdk<Platform::IPermissions>().RequestUserPermission(
        PermissionPostNotifications, {.Granted = respond(ResponseType::Accepted),
                                      .Denied = respond(ResponseType::Denied),
                                      .DeniedAndDontAskAgain = respond(ResponseType::SwipedAway)});
}

// Below Android 13 there is no runtime permission to ask for, so the result is Allowed or Denied,
// never NotRequested. From 13 on, the rationale flag is what separates Denied from NotRequested.
// It is false both before the first refusal and after a final one, so NotRequested covers both.
PermissionStatus AndroidLocalNotificationsPlatform::GetPermissionStatus() const
{
    using enum PermissionStatus;
    if (IsBelowAndroid13())
        return ZtLocalNotificationsHelper::AreNotificationEnabled() ? Allowed : Denied;
    if (Platform::Sdk<Platform::IPermissions>().HasUserAuthorizedPermission(PermissionPostNotifications))
        return Allowed;
    return ZtLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ? Denied : NotRequested;
}

void AndroidLocalNotificationsPlatform::Initialize(bool isHandledManually)
{
    _isHandledManually = isHandledManually;
    Engine::Prefs().DeleteKey(PermissionStatusPrefsKey);
    if (IsBelowAndroid13() || GetPermissionStatus() == PermissionStatus::Allowed)
        return RegisterChannel();

    _endRoundEvents = DataCache::GetInt(EndRoundEventsKey);
    _lastRequest = Engine::Ticks(DataCache::GetLong(LastRequestDateTimeKey));
    _roundsToWait = AppDeclinationManager::Required().RoundsPlayedBeforePermissionRequest;
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() const
{
    const auto intent = NotificationCenter().GetLastNotificationIntent();
    if (!intent)
        return std::nullopt;
    const Platform::AndroidNotification& tapped = intent->Notification;
    // LocalMinDate only fills the field: the time at which the notification fired is not given
    // here.
    return LocalNotificationData{intent->Id,   tapped.Title,     tapped.Text,
                                 LocalMinDate, tapped.SmallIcon, tapped.LargeIcon};
}

Engine::Task<std::optional<bool>> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync()
{
    if (IsBelowAndroid13())
        co_return std::nullopt;

    // The coroutine owns the slot and _pendingRequest only watches it, so an answer that comes
    // after the routine was stopped finds nothing to write to. The slot has to be in place before
    // the entry is queued. Accepted ends as true, Denied as false, SwipedAway as none.
    const auto response = std::make_shared<std::optional<ResponseType>>();
    _pendingRequest = response;
    if (!_isHandledManually)
        EventManager::Instance().EnqueueDistraction(PacingEntry(), 0);

    co_await Engine::Until([&response] { return response->has_value(); });
    if (*response == ResponseType::SwipedAway)
        co_return std::nullopt;
    co_return *response == ResponseType::Accepted;
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& data)
{
    // The permission may have been given in the system's settings since the launch.
    if (!_isChannelRegistered)
        RegisterChannel();

    const auto& app = AppDeclinationManager::Required();
    // The data's Id is not handed over, so ids read back from the saved intents need not match it.
    NotificationCenter().SendNotification(
        {.Title = data.Title,
         .Text = data.Body,
         .FireTime = Engine::ToUtc(data.ScheduledTime),
         .SmallIcon = CheckIcon(data.SmallIcon, app.NotificationsIcons, DefaultIconId),
         .LargeIcon = CheckIcon(data.LargeIcon, app.LargeNotificationsIcons, DefaultLargeIconId)},
        ChannelId);
}

std::vector<LocalNotificationData> AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() const
{
    std::vector<LocalNotificationData> future;
    for (const Platform::AndroidRef& saved : ZtLocalNotificationsHelper::GetSavedNotificationIntents())
    {
        const Engine::DateTime fireTime(std::chrono::milliseconds(saved->GetField<std::int64_t>("FireTime")));
        if (fireTime > Engine::UtcNow())
            future.push_back({.Id = saved->GetField<int>("Id"),
                              .Title = saved->GetField<std::string>("Title"),
                              .Body = saved->GetField<std::string>("Body"),
                              .ScheduledTime = Engine::ToLocal(fireTime)});
    }
    // Soonest first; LocalNotifications::GetNextNotification takes the first element as the next
    // one.
    std::ranges::stable_sort(future, {}, &LocalNotificationData::ScheduledTime);
    return future;
}

void AndroidLocalNotificationsPlatform::UnscheduleAll()
{
    NotificationCenter().CancelAllScheduledNotifications();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications()
{
    NotificationCenter().CancelAllDisplayedNotifications();
}

void AndroidLocalNotificationsPlatform::TriggerEvent()
{
    if (_isHandledManually)
        TryShowNotificationRequest();
    else
        Debug::LogError("Notifications popup set to be handled automatically, but event triggered manually.");
}

// Built in one place so that queueing and removing use the same owner and name.
DistractionAction AndroidLocalNotificationsPlatform::PacingEntry()
{
    return {*this, "TryShowNotificationRequest", [this] { return TryShowNotificationRequest(); }};
}

bool AndroidLocalNotificationsPlatform::TryShowNotificationRequest()
{
    // With _roundsToWait at 3, the first two calls save 1 and 2 and return false, and the third
    // goes on. The count that reaches the limit is not saved, so after a restart the next call
    // reaches it again from 2.
    if (++_endRoundEvents < _roundsToWait)
    {
        DataCache::SaveInt(EndRoundEventsKey, _endRoundEvents);
        return false;
    }

    using std::chrono::days, std::chrono::floor;
    const Engine::Ticks now = Engine::LocalNow() - LocalMinDate;
    // Compares calendar days, not elapsed hours: after a request at 23:50, one at 00:10 is
    // allowed. A clock set back to an earlier day also holds the request off.
    if (floor<days>(now) <= floor<days>(_lastRequest))
        return false;

    if (!_isHandledManually)
        EventManager::Instance().DequeueDistraction(PacingEntry());
    RequestPermission([self = Engine::Handle(this)](ResponseType response) {
        if (self)
            self->OnResponse(response);
    });
    // The day is used up once the question is put, whatever the answer, and it is saved so that a
    // restart does not ask again that day.
    _lastRequest = now;
    DataCache::SaveLong(LastRequestDateTimeKey, now.count());
    return true;
}

void AndroidLocalNotificationsPlatform::OnResponse(ResponseType response)
{
    if (response == ResponseType::Accepted)
        RegisterChannel();

    // When handled manually the player may be asked though no request is waiting.
    if (const auto pending = std::exchange(_pendingRequest, {}).lock())
        *pending = response;
}

// Can run more than once, since OnResponse does not look at the flag. The flag is set last, so if
// registering throws, the next ScheduleNotification tries again.
void AndroidLocalNotificationsPlatform::RegisterChannel()
{
    NotificationCenter().RegisterNotificationChannel(
        {.Id = ChannelId, .Name = "Default Channel", .Description = ChannelDescription});
    _isChannelRegistered = true;
}

} // namespace Tessel
