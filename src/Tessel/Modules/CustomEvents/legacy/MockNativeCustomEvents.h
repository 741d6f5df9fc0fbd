#pragma once

#include "Tessel/Modules/CustomEvents/CustomEventsData.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/time/FrameTime.h"

namespace Tessel
{

/// For tests: a target for the migration that neither saves nor checks.
class MockNativeCustomEvents final : public ICustomEventLibIosMig
{
public:
    CustomEventsData& GetData() override { return _data; }
    void Save() override {}
    void CheckTriggers() {}

    std::int64_t TotalMinutesPlayed() const { return _data.MinutesPlayed(); }
    std::int64_t TotalDailySessions() const { return _data.Count(CustomEventTrigger::DailySession); }
    std::int64_t NumSessionsPlayedSinceInstallation() const { return _data.Count(CustomEventTrigger::StartSession); }
    std::int64_t TotalStartGame() const { return _data.Count(CustomEventTrigger::StartGame); }
    std::int64_t TotalEndGame() const { return _data.Count(CustomEventTrigger::EndGame); }
    int NumDaysSinceInstallation() const { return _data.DaysSinceInstallation(); }

    void PrintEventCounters(const std::string& extra) const
    {
        Debug::LogFormat("{} EventsCounters :\nTotalMinutesPlayed {}\nTotalDailySessions {}\n"
                         "NumSessionsPlayedSinceInstallation {}\nTotalStartGame {}\nTotalEndGame {}\n"
                         "NumDaysSinceInstallation {}",
                         extra, TotalMinutesPlayed(), TotalDailySessions(), NumSessionsPlayedSinceInstallation(),
                         TotalStartGame(), TotalEndGame(), NumDaysSinceInstallation());
    }

private:
    void Increase(CustomEventTrigger trigger, std::int64_t amount, bool) override
    {
        _data.Events[trigger] += amount;
        Debug::LogFormat("[CEL Mock] IncreaseEvent: {} amount {} Time {}\n", Engine::EnumName(trigger), amount,
                         static_cast<float>(Engine::Time().Now()));
    }

    CustomEventsData _data;
};

} // namespace Tessel
