#pragma once

#include "Tessel/Modules/CustomEvents/ComposedRule.h"
#include "Tessel/Modules/CustomEvents/CustomEventsData.h"
#include "Tessel/startup/Module.h"
#include "engine/routines/Routine.h"

#include <memory>

namespace Tessel
{

class IEventManager;
class IRemoteConfig;

/// Counts the player's launches, days, games and play time, and sends the name of each remote rule over them once,
/// when it first holds. Without a record, which is before Initialize or after it has failed, the readings are those
/// of a new player and nothing is saved.
class CustomEventLib final : public Module<CustomEventLib>,
                             public ICustomEventLib,
                             public ICustomEventLibDebug,
                             public ICustomEventLibIosMig
{
public:
    static constexpr int CurrentVersion = 1;
    static constexpr const char* RemoteConfigKey = "custom_events_config";
    static constexpr const char* VersionPrefs = "custom_event_lib_version";
    static constexpr const char* DataId = "custom_event_lib_data";
    static constexpr std::chrono::seconds CheckTriggersIntervalSeconds{60};
    static constexpr std::size_t RuleNameMaxLength = 40;

    /// Null until Initialize.
    ICustomEventLibFrameworks* Frameworks = nullptr;

    /// Throws when the stored record is beyond repair.
    void Initialize(IRemoteConfig& remoteConfig, std::shared_ptr<const ICustomEventLibDataProvider> dataProvider,
                    ICustomEventLibFrameworks& frameworks, IEventManager& eventManager);

    int NumDaysSinceInstallation() const override { return _data.DaysSinceInstallation(); }
    std::int64_t TotalDailySessions() const override { return _data.Count(CustomEventTrigger::DailySession); }
    std::int64_t TotalMinutesPlayed() const override { return _data.MinutesPlayed(); }
    std::int64_t NumSessionsPlayedSinceInstallation() const override
    {
        return _data.Count(CustomEventTrigger::StartSession);
    }
    std::int64_t TotalStartGame() const override { return _data.Count(CustomEventTrigger::StartGame); }
    std::int64_t TotalEndGame() const override { return _data.Count(CustomEventTrigger::EndGame); }
    float InterstitialRatio() const override { return _dataProvider ? _dataProvider->InterstitialRatio() : 0; }
    float AllAdsRatio() const override { return _dataProvider ? _dataProvider->AllAdsRatio() : 0; }
    std::int64_t CumulativeLtv() const override { return _dataProvider ? _dataProvider->CumulativeLtv() : 0; }

    /// Changes nothing: the module counts for itself, and a caller that counted too would count twice.
    void IncreaseEvent(CustomEventTrigger, std::int64_t /*amount*/, bool /*checkEvents*/) {}
    void IncreaseEventDebug(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents) override;
    void IncreasePlaytime(std::int64_t seconds);
    /// Queues the names of the rules that hold now, and sends the queue if the sender is ready.
    void CheckTriggers();

    bool HasRecord() const { return _hasRecord; }
    CustomEventsData& GetData() override { return _data; }
    void SetData(CustomEventsData record);
    void Save() override;
    /// The rules that have not fired.
    const CustomEvents::RemoteConfiguration& GetConfig() const { return _config; }

    static bool HasCustomEventsData();
    /// None when nothing is stored. A record with unreadable dates is repaired; one that is worse throws.
    static std::optional<CustomEventsData> LoadData();
    static void SaveData(const CustomEventsData& record);
    /// Only the stored copy.
    static void ClearData();
    static std::optional<int> GetStoredVersion();
    /// A name that is too long is cut to one character less than the longest.
    static std::string ValidateConditionName(const std::string& name);
    static Engine::DateTime CurrentDateTime() { return Engine::UtcNow(); }

private:
    void Increase(CustomEventTrigger trigger, std::int64_t amount, bool checkEvents) override;
    void RegisterLaunch();
    Engine::Routine ApplyConfigAsync();
    void DropFiredRules();
    void QueueRulesThatHold();
    void SendAwaitingEvents();
    void NoteCounters();
    void WriteCheckLog();

    IRemoteConfig* _remoteConfig = nullptr;
    std::shared_ptr<const ICustomEventLibDataProvider> _dataProvider;
    CustomEventsData _data;
    CustomEvents::RemoteConfiguration _config;
    /// What has happened since the last check, for one line in the log.
    std::string _checkLog;
    bool _hasRecord = false;
    bool _initialized = false;
};

} // namespace Tessel
