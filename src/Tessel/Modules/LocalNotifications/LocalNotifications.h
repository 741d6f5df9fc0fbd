#pragma once

#include "Tessel/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Tessel/Modules/LocalNotifications/NotificationData.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/patterns/Singletons.h"
#include "Tessel/startup/ModuleStatus.h"

namespace Tessel
{

/// Keeps a reminder on the device for every other day of the next eleven weeks, at the hour at which the player
/// usually plays. The set is rebuilt when the app first loses focus, and its messages go on where the last one that
/// was delivered left off.
class LocalNotifications final : public PersistentSingletonComponent<LocalNotifications>, public IModuleStatus
{
public:
    using Definitions = std::vector<LocalizedNotificationDefinition>;

    /// The generated notifications have the ids below it.
    static constexpr int CustomNotificationStartId = 39;
    static constexpr std::size_t MaxNotificationsToSchedule = 64;

    /// The title is a text key. Without a platform it uses Android's. Throws std::invalid_argument.
    void Initialize(bool isHandledManually, const std::string& title, const std::optional<Definitions>& notifications,
                    std::unique_ptr<ILocalNotificationsPlatform> platform = nullptr);

    ModuleStatus GetStatus() const override { return _status; }
    bool HasPermission() const;
    bool WasAppOpenedByNotification() const;

    /// Adds a notification of the caller's own to the next schedule.
    void ScheduleNotification(int requestId, std::string text, Engine::Duration delay, std::string smallIcon = {},
                              std::string largeIcon = {});
    void ClearCustomScheduledNotifications() { _customNotifications.clear(); }
    /// Rebuilds the schedule: once in a run, and once more after each custom notification.
    void ScheduleNotifications();
    void ClearScheduledNotifications();
    void RemoveDeliveredNotifications();
    void ClearData();
    /// A round has ended, in a game that paces the permission request itself.
    void TriggerEvent();

    // For testers.
    void SendTestNotification(int seconds);
    std::vector<LocalNotificationData> GetScheduledNotifications() const;
    std::string GetScheduledString() const;
    std::string GetNextNotification() const;
    /// Null before Initialize.
    const ILocalNotificationsPlatform* GetPlatform() const { return _platform.get(); }
    const Notifications::Data& GetData() { return SavedData(); }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    struct Candidate : LocalNotificationData
    {
        /// The definition that a generated notification uses.
        std::optional<int> MessageId;
    };

    Engine::Routine RequestPermissionAsync();
    void CheckOpenedByNotification();
    void UpdatePreferredHour();
    void UpdateTargetMessage();
    std::vector<Candidate> GenerateSlots();
    std::vector<Candidate> ChooseCandidates();
    void ClearAndSchedule();
    Notifications::Data& SavedData();
    void Save();
    /// Does nothing without a platform, and reports a failure with the message.
    void CallPlatform(std::string_view failureMessage, const Engine::Action& call) const;

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    std::unique_ptr<ILocalNotificationsPlatform> _platform;
    std::optional<Notifications::Data> _data;
    std::string _localizedTitle;
    Definitions _definitions;
    std::vector<Candidate> _customNotifications;
    std::optional<int> _preferredHour;
    std::optional<int> _countedNotificationId;
    bool _isScheduledInThisRun = false;
};

} // namespace Tessel
