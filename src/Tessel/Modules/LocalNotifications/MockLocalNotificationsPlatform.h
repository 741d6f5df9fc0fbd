/*
 * Replaces the device's notification system with a plain vector: scheduling appends to it, a query
 * returns a copy of it, and UnscheduleAll empties it.
 */
#pragma once

#include "Tessel/Modules/LocalNotifications/ILocalNotificationsPlatform.h"

namespace Tessel
{

/// Allows everything, and keeps the schedule in memory.
class MockLocalNotificationsPlatform final : public ILocalNotificationsPlatform
{
public:
    PermissionStatus GetPermissionStatus() const override { return PermissionStatus::Allowed; }
    void Initialize(bool isHandledManually) override { _isHandledManually = isHandledManually; }
    bool IsHandledManually() const override { return _isHandledManually; }
    // No notification is ever reported as received.
    std::optional<LocalNotificationData> GetLastReceivedNotification() const override { return std::nullopt; }
    // Answers true without awaiting anything, in line with the status above.
    Engine::Task<std::optional<bool>> RequestNotificationPermissionAsync() override { co_return true; }
    void ScheduleNotification(const LocalNotificationData& data) override { _scheduled.push_back(data); }
    // Entries do not leave when their time passes, so the result also holds past ones until
    // UnscheduleAll.
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() const override { return _scheduled; }
    void UnscheduleAll() override { _scheduled.clear(); }
    void RemoveDeliveredNotifications() override {}
    void TriggerEvent() override {}

private:
    bool _isHandledManually = false;
    std::vector<LocalNotificationData> _scheduled;
};

} // namespace Tessel
