// What the notifications remember from one run to the next.
#pragma once

#include "engine/text/Json.h"

namespace Tessel::Notifications
{

inline constexpr const char* DataSaveId = "local_notifications_data";

struct Notification
{
    int MessageId = 0;
    /// The UTC ticks since the zero date, with the top bit set to mark a local time.
    std::int64_t FireTime = 0;

    static Notification At(Engine::DateTime moment, int messageId);
    Engine::DateTime FireMoment() const;
};
BOOST_DESCRIBE_STRUCT(Notification, (), (MessageId, FireTime))

/// Runs by hour of the day. The order in which the hours were first counted breaks ties.
using HourCounter = nlohmann::ordered_map<int, int>;

struct Data
{
    HourCounter AppOpenedHourCounter;
    /// The generated notifications of the last schedule, earliest first.
    std::vector<Notification> ScheduledNotifications;
    /// The last message known to have been delivered.
    int TargetMessageId = -1;
    int CountOfOpenAppByNotification = 0;
};
BOOST_DESCRIBE_STRUCT(Data, (),
                      (AppOpenedHourCounter, ScheduledNotifications, TargetMessageId, CountOfOpenAppByNotification))

namespace NotificationDataMigrator
{

/// Takes over the record of earlier versions, as far as it can be read. Never fails.
Data LoadData();

} // namespace NotificationDataMigrator
} // namespace Tessel::Notifications
