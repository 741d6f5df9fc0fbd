#pragma once

#include "Tessel/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Tessel/events/UserDistractionsHandler.h"
#include "platform/android/AndroidValue.h"

namespace Tessel
{

namespace ZtLocalNotificationsHelper
{

bool AreNotificationEnabled();
/// True once the player has refused, until they refuse for good.
bool ShouldShowRequestPermissionRationale();
std::vector<Platform::AndroidRef> GetSavedNotificationIntents();

} // namespace ZtLocalNotificationsHelper

namespace AndroidLocalNotificationUtils
{

inline constexpr const char* PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";
/// Left behind by earlier versions.
inline constexpr const char* PermissionStatusPrefsKey = "NotificationPermissionStatus";

enum class ResponseType
{
    SwipedAway,
    Accepted,
    Denied
};

bool IsBelowAndroid13();
/// The response comes on the main thread.
void RequestPermission(const std::function<void(ResponseType)>& onResponse);

} // namespace AndroidLocalNotificationUtils

/// From Android 13 on the player must allow notifications. They are asked only after some rounds, and at most once a
/// day.
class AndroidLocalNotificationsPlatform final : public ILocalNotificationsPlatform, public Engine::Object
{
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ChannelDescription = "Game notification";
    static constexpr const char* EndRoundEventsKey = "notifications_endround_events";
    static constexpr const char* LastRequestDateTimeKey = "notifications_last_requested";
    static constexpr const char* DefaultIconId = "app_notification_icon_small";
    static constexpr const char* DefaultLargeIconId = "app_notification_icon_large";

    PermissionStatus GetPermissionStatus() const override;
    void Initialize(bool isHandledManually) override;
    bool IsHandledManually() const override { return _isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override;
    Engine::Task<std::optional<bool>> RequestNotificationPermissionAsync() override;
    void ScheduleNotification(const LocalNotificationData& data) override;
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;

private:
    using ResponseType = AndroidLocalNotificationUtils::ResponseType;

    DistractionAction PacingEntry();
    bool TryShowNotificationRequest();
    void OnResponse(ResponseType response);
    void RegisterChannel();

    bool _isHandledManually = false;
    bool _isChannelRegistered = false;
    int _endRoundEvents = 0;
    int _roundsToWait = 0;
    /// Counted from the zero date, on the device's own calendar.
    Engine::Ticks _lastRequest{};
    /// Where the request that is waiting takes its answer.
    std::weak_ptr<std::optional<ResponseType>> _pendingRequest;
};

} // namespace Tessel
