/*
 * Converts notification times to and from their saved form, and loads the saved record. LoadData
 * looks for the old record first and reads it whole, else without its list, else as defaults. It
 * then saves the result under the new id and removes the old record, so later loads go straight to
 * the new one.
 */
#include "Tessel/Modules/LocalNotifications/NotificationData.h"

#include "Tessel/diagnostics/CrashReports.h"
#include "Tessel/persistence/DataCache.h"
#include "Tessel/time/TimeProvider.h"

namespace Tessel::Notifications
{
namespace
{

// Earlier versions stored it under this spelling.
constexpr const char* OldDataSaveId = "local_notofications";

// Only the top bit of this value is set, so combining it with a tick count that is not negative
// leaves the other 63 bits alone.
constexpr std::int64_t LocalTimeMark = std::numeric_limits<std::int64_t>::min();

// The describe macro exposes the members under these exact names, which differ from those of the
// new record.
struct NotificationRef
{
    int messageId = 0;
    Engine::DateTime time = Engine::MinDate;
};
BOOST_DESCRIBE_STRUCT(NotificationRef, (), (messageId, time))

/// What can be saved of an old record whose list is damaged.
struct PartialData
{
    HourCounter AppOpenedHourCounter;
    int targetMessageId = -1;
    int countOfOpenAppByNotification = 0;
};
BOOST_DESCRIBE_STRUCT(PartialData, (), (AppOpenedHourCounter, targetMessageId, countOfOpenAppByNotification))

struct OldData : PartialData
{
    std::vector<NotificationRef> scheduledNotifications;
};
BOOST_DESCRIBE_STRUCT(OldData, (PartialData), (scheduledNotifications))

template <class T>
std::optional<T> TryReadOld()
{
    try
    {
        return DataCache::LoadData<T>(OldDataSaveId);
    }
    catch (const std::exception&)
    {
        // Any standard exception counts as unreadable, so that the caller can go on to a smaller
        // type.
        return std::nullopt;
    }
}

OldData ReadOrFixOldData()
{
    if (auto whole = TryReadOld<OldData>())
        return std::move(*whole);

    CrashReports::Log("LN data fixed when deserializing");
    if (auto partial = TryReadOld<PartialData>())
        return {std::move(*partial), {}};

    CrashReports::Log("LN data fixed when fix after deserializing");
    return {};
}

} // namespace

Notification Notification::At(Engine::DateTime moment, int messageId)
{
    // A moment 5 ticks after MinDate is stored as the smallest 64-bit value plus 5, so stored
    // times are negative numbers.
    return {messageId, (moment - Engine::MinDate).count() | LocalTimeMark};
}

Engine::DateTime Notification::FireMoment() const
{
    return ITimeProvider::FromLong(FireTime);
}

Data NotificationDataMigrator::LoadData()
{
    // The old record wins while it exists. A run that ends between the save and the removal below
    // therefore just migrates again next time.
    if (!DataCache::HasData(OldDataSaveId))
        return DataCache::LoadOrNew<Data>(DataSaveId);

    OldData old = ReadOrFixOldData();
    Data data{.AppOpenedHourCounter = std::move(old.AppOpenedHourCounter),
              .TargetMessageId = old.targetMessageId,
              .CountOfOpenAppByNotification = old.countOfOpenAppByNotification};
    for (const NotificationRef& scheduled : old.scheduledNotifications)
        data.ScheduledNotifications.push_back(Notification::At(scheduled.time, scheduled.messageId));

    // Saved at once: a run without the permission would otherwise end with neither record.
    DataCache::SaveData(DataSaveId, data, true);
    DataCache::RemoveData(OldDataSaveId);
    return data;
}

} // namespace Tessel::Notifications
