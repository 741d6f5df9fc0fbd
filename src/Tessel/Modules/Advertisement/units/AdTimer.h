#pragma once

#include "Tessel/Modules/Advertisement/mediation/AdClients.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

#include <boost/describe/enum.hpp>

#include <map>
#include <optional>
#include <string>

namespace Tessel
{

enum class TimerState
{
    Idle,
    Paused,
    Running
};
BOOST_DESCRIBE_ENUM(TimerState, Idle, Paused, Running)

/// A named countdown in real time. Its action may stop, restart or destroy it.
class AdTimer : private Engine::Object
{
public:
    AdTimer(float durationInSeconds, Engine::Action timeoutCallback, std::string name)
        : _name(std::move(name)), _duration(durationInSeconds), _onTimeout(std::move(timeoutCallback))
    {
    }

    const std::string& Name() const { return _name; }
    float DurationInSeconds() const { return _duration; }
    float ElapsedTimeInSeconds() const { return _elapsed; }
    /// -1 when idle.
    float RemainingTimeInSeconds() const { return IsIdle() ? -1 : _duration - _elapsed; }
    TimerState State() const { return _state; }
    bool IsIdle() const { return _state == TimerState::Idle; }
    bool IsPaused() const { return _state == TimerState::Paused; }
    bool IsRunning() const { return _state == TimerState::Running; }

    /// From the full duration, also when it is running.
    void Start();
    void Start(float duration);
    /// Tells whether it had been started since it was last stopped.
    bool Stop();
    /// Tells whether it was running.
    bool Pause();
    void Resume();
    void DestroyTimer();

    std::string ToString() const;

private:
    Engine::Routine CountDown();

    std::string _name;
    float _duration;
    Engine::Action _onTimeout;
    TimerState _state = TimerState::Idle;
    double _startTime = 0;
    float _elapsed = 0;
    std::optional<Engine::RoutineHandle> _routine;
};

enum class LoadingState
{
    None,
    Requested,
    Failed,
    Loaded
};
BOOST_DESCRIBE_ENUM(LoadingState, None, Requested, Failed, Loaded)

/// A unit's refresh and retry timers, both of which request an ad, and the state of its loading.
class AdTimersHandler : private Engine::Object
{
public:
    class IAdTimesReporter
    {
    public:
        virtual ~IAdTimesReporter() = default;

        Engine::Event<> OnAdRequested;

        virtual float RefreshTimeInSeconds() const = 0;
        virtual float TryAgainTimeInSeconds() const = 0;
        virtual void RequestAd() = 0;
    };

    AdTimersHandler(std::string name, IAdTimesReporter& reporter);

    /// A timer exists only when its length is above 0.
    std::optional<AdTimer> RefreshTimer;
    std::optional<AdTimer> TryAgainTimer;

    /// Watches this client's loads in place of the last one's.
    void SetClient(IAdClient& client);
    void CleanupTimers();
    /// Stops watching the client and the reporter.
    void Dispose();

    LoadingState GetLoadingState() const { return _state; }
    /// When each state was last entered, by the device's clock. A state never reached has no entry.
    const std::map<LoadingState, Engine::LocalTime>& LastTimesMap() const { return _lastTimes; }
    /// Infinite for a state never reached.
    double SecondsSince(LoadingState state) const;

    std::string ToString() const;

private:
    void Enter(LoadingState state);
    std::string DateText(LoadingState state) const;
    std::string LoadingTimeText() const;

    std::string _name;
    std::string _clientName = "No client";
    std::optional<Engine::Object> _clientWatch;
    LoadingState _state = LoadingState::None;
    std::map<LoadingState, Engine::LocalTime> _lastTimes;
};

} // namespace Tessel
