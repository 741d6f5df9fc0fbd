#pragma once

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

BOOST_DEFINE_ENUM_CLASS(PermissionStatus, NotRequested, Allowed, Denied)

struct LocalNotificationData
{
    int Id = 0;
    std::string Title;
    std::string Body;
    Engine::LocalTime ScheduledTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

class ILocalNotificationsPlatform
{
public:
    virtual ~ILocalNotificationsPlatform() = default;

    virtual PermissionStatus GetPermissionStatus() const = 0;
    /// When handled manually, the permission request waits for TriggerEvent instead of the queue of interruptions.
    virtual void Initialize(bool isHandledManually) = 0;
    virtual bool IsHandledManually() const = 0;
    /// The notification whose tap opened the app.
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() const = 0;
    /// Ends with none when the player dismisses the question.
    virtual Engine::Task<std::optional<bool>> RequestNotificationPermissionAsync() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& data) = 0;
    virtual std::vector<LocalNotificationData> GetFutureScheduledNotifications() const = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;
    /// A round has ended.
    virtual void TriggerEvent() = 0;
};

} // namespace Tessel
