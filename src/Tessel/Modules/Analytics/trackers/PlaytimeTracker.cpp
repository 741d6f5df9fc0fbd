/*
 * Counts launches and focused play time in the shared Data record and reports both. Start updates
 * and saves the record before it sends the launch events. Update then gathers frame time and
 * passes whole intervals to SetPlayedSeconds, which saves and reports when the minute changes;
 * seconds in between stay in memory until then or until quitting stores them.
 */
#include "Tessel/Modules/Analytics/trackers/PlaytimeTracker.h"

#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/Modules/Analytics/trackers/Data.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/time/FrameTime.h"

#include <algorithm>
#include <span>
#include <utility>

namespace Tessel::AnalyticsSystem
{
namespace
{

/// An event that is sent only when a count reaches one of its milestones.
struct StepIdLong
{
    const char* IdTemplate;
    std::span<const std::int64_t> PossibleValues;

    void TrySend(std::int64_t value) const
    {
        // The search needs its values in ascending order, so a new milestone must be put in its
        // sorted place.
        if (std::ranges::binary_search(PossibleValues, value))
            SendFlattened(Group::AutoTracker, fmt::format(fmt::runtime(IdTemplate), value));
    }
};

constexpr std::int64_t Sessions[] = {1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 200, 300, 400, 500, 1000, 2000, 5000, 10000};
constexpr std::int64_t Minutes[] = {1, 2, 3, 4, 5, 10, 30};
constexpr std::int64_t Hours[] = {1, 2, 3, 4, 5, 10, 30, 50, 100, 500, 1000, 5000};
constexpr StepIdLong SessionMilestone{"zt_app_session_{0}", Sessions};
constexpr StepIdLong MinutesMilestone{"zt_played_{0}_minutes", Minutes};
constexpr StepIdLong HoursMilestone{"zt_played_{0}_hours", Hours};

std::string InternetName()
{
    switch (Engine::Device().reachability)
    {
    case Engine::Reachability::ViaCarrierData: return "mobile";
    case Engine::Reachability::ViaLocalNetwork: return "wifi";
    default: return "offline";
    }
}

void SetPlayedSeconds(std::int64_t seconds)
{
    const std::int64_t before = std::exchange(Data::Get().PlayedSeconds, seconds);
    const std::int64_t minutes = seconds / 60;
    // Going from 55 to 60 seconds moves the minute from 0 to 1 and reports it, while 60 to 65
    // stops here.
    if (minutes == before / 60)
        return;

    Debug::Log(fmt::format("Send {0} minutes. Time {1}", minutes, static_cast<float>(Engine::Time().Now())));
    Data::Get().Save();
    SetProperty("zt_played_minutes", std::to_string(minutes));
    MinutesMilestone.TrySend(minutes);
    // An hour can turn only together with a minute, so the early return loses none: 3595 to 3600
    // sends hour 1.
    if (seconds / 3600 != before / 3600)
        HoursMilestone.TrySend(seconds / 3600);
}

} // namespace

void PlaytimeTracker::Start()
{
    Data& data = Data::Get();
    if (std::exchange(data.FirstLaunch, false))
        data.PlayedSeconds = 0;
    ++data.LaunchNumber;
    data.Save();

    Send(Group::AutoTracker, "zt_app_launch", {{"internet", InternetName()}, {"number", data.LaunchNumber}});
    SendFlattened(Group::AutoTracker, "zt_app_launch_internet_" + InternetName());
    SessionMilestone.TrySend(data.LaunchNumber);
}

void PlaytimeTracker::Update()
{
    if (!Engine::Runtime::Current().IsFocused())
        return;

    _accumulator += std::min(Engine::Time().Delta(Engine::TimeKind::Real), LongestFrameSeconds);
    if (_accumulator > SendIntervalSeconds)
    {
        // The remainder is kept, so 5.25 leaves 0.25 for the next interval. As a frame adds at
        // most one second, one subtraction per frame keeps up.
        _accumulator -= SendIntervalSeconds;
        SetPlayedSeconds(Data::Get().PlayedSeconds + SendIntervalSeconds);
    }
}

void PlaytimeTracker::OnApplicationQuit()
{
    Data::Get().Save();
}

} // namespace Tessel::AnalyticsSystem
