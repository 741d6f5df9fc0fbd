// Android's local notifications, and the run-time permissions of which they need one.
#pragma once

#include "engine/core/Failure.h"
#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>

namespace Platform
{

struct NotificationChannel
{
    enum class Level
    {
        None = 0,
        Low = 2,
        Default = 3,
        High = 4
    };

    std::string Id;
    std::string Name;
    std::string Description;
    Level Importance = Level::Default;
};

struct AndroidNotification
{
    std::string Title;
    std::string Text;
    Engine::DateTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};
BOOST_DESCRIBE_STRUCT(AndroidNotification, (), (Title, Text, FireTime, SmallIcon, LargeIcon))

struct NotificationIntent
{
    /// The library gives each notification a number of its own.
    int Id = 0;
    AndroidNotification Notification;
};
BOOST_DESCRIBE_STRUCT(NotificationIntent, (), (Id, Notification))

class INotificationCenter
{
public:
    /// The Android class beside the library that answers what the library cannot.
    static constexpr const char* HelperClassName = "com.tessel.notifications.ZtLocalNotificationsHelper";

    virtual ~INotificationCenter() = default;

    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// A notification on a channel that was never registered is lost.
    virtual void SendNotification(const AndroidNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    /// The notification whose tap last opened the app. Asking does not consume it.
    virtual std::optional<NotificationIntent> GetLastNotificationIntent() const = 0;
};

class IPermissions
{
public:
    /// One of them is called, on a thread of Android's.
    struct Callbacks
    {
        Engine::Action Granted;
        Engine::Action Denied;
        /// Also when the dialog is dismissed.
        Engine::Action DeniedAndDontAskAgain;
    };

    virtual ~IPermissions() = default;

    virtual bool HasUserAuthorizedPermission(const std::string& permission) const = 0;
    virtual void RequestUserPermission(const std::string& permission, Callbacks callbacks) = 0;
};

} // namespace Platform
