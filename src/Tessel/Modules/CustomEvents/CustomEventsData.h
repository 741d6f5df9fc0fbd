#pragma once

#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"
#include "engine/time/DateTime.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Tessel
{

/// The stored record. The name of a rule moves one way only: from the rule set to waiting, and on to triggered.
struct CustomEventsData
{
    std::vector<std::string> WaitingToBeSentEvents;
    std::vector<std::string> TriggeredConditions;
    std::map<CustomEventTrigger, std::int64_t> Events{{CustomEventTrigger::DailySession, 1}};
    Engine::DateTime InstalationDate = Engine::UtcNow();
    /// The launch that last opened a new day of play.
    Engine::DateTime DailySessionTimeStamp = InstalationDate;

    bool IsWaiting(const std::string& name) const { return std::ranges::count(WaitingToBeSentEvents, name) > 0; }
    bool IsTriggered(const std::string& name) const { return std::ranges::count(TriggeredConditions, name) > 0; }
    std::int64_t Count(CustomEventTrigger trigger) const { return Events.contains(trigger) ? Events.at(trigger) : 0; }
    std::int64_t MinutesPlayed() const { return Count(CustomEventTrigger::SecondsPlayed) / 60; }

    int DaysSinceInstallation() const
    {
        return static_cast<int>(
            std::chrono::duration_cast<std::chrono::days>(Engine::UtcNow() - InstalationDate).count());
    }
};
BOOST_DESCRIBE_STRUCT(CustomEventsData, (),
                      (WaitingToBeSentEvents, TriggeredConditions, Events, InstalationDate, DailySessionTimeStamp))

} // namespace Tessel
