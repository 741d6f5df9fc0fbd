/*
 * Counts down in real time and keeps the load history of a unit. AdTimer runs one routine that
 * measures the elapsed time each frame and calls the action at the end. AdTimersHandler gives both
 * of its timers the same action, the reporter's RequestAd, and dates each loading state as the
 * reporter's and the client's events arrive.
 */
#include "Tessel/Modules/Advertisement/units/AdTimer.h"

#include "Tessel/Utilities/UiUtilities.h"

#include <limits>

namespace Tessel
{
namespace
{

double RealNow()
{
    return Engine::Time().Now(Engine::TimeKind::Real);
}

} // namespace

void AdTimer::Start()
{
    // Ends the former routine, so that two never count at once, and sets _elapsed back to 0, which
    // CountDown relies on.
    Stop();
    _state = TimerState::Running;
    _startTime = RealNow();
    _routine = Engine::StartRoutine(*this, CountDown());
}

void AdTimer::Start(float duration)
{
    _duration = duration;
    Start();
}

bool AdTimer::Stop()
{
    Engine::StopRoutines(*this);
    _state = TimerState::Idle;
    _elapsed = 0;
    // The handle stays set when a countdown runs out by itself, so the answer can be true for an
    // idle timer.
    return std::exchange(_routine, std::nullopt).has_value();
}

bool AdTimer::Pause()
{
    if (!IsRunning())
        return false;
    // The routine goes on passing frames but leaves _elapsed as it is, so the countdown can't end
    // while paused.
    _state = TimerState::Paused;
    return true;
}

void AdTimer::Resume()
{
    if (!IsPaused())
        return;
    _state = TimerState::Running;
    // Moves the start forward by the length of the pause. Paused at 12s and resumed at time 100,
    // the start becomes 88, so at 101 the elapsed time is 13s.
    _startTime = RealNow() - _elapsed;
}

void AdTimer::DestroyTimer()
{
    Engine::StopRoutines(*this);
    // Without its action, a countdown started later would end without requesting an ad.
    _onTimeout = nullptr;
}

std::string AdTimer::ToString() const
{
    const std::string text = fmt::format("{0}({1}s) is {2}", _name, _duration, Engine::EnumName(_state));
    if (IsIdle())
        return ColorUtilities::ToWhite(text);
    const std::string counting = fmt::format("{}: {:.0f}s", text, RemainingTimeInSeconds());
    return IsPaused() ? ColorUtilities::ToYellow(counting) : ColorUtilities::ToGreen(counting);
}

Engine::Routine AdTimer::CountDown()
{
    // A duration of 0 skips the loop, so the action runs without waiting for a frame. FooterUnit
    // uses this for its first refresh.
    while (_elapsed < _duration)
    {
        co_await Engine::NextFrame();
        if (IsRunning())
            _elapsed = static_cast<float>(RealNow() - _startTime);
    }
    // Set back before the action runs, so that a restart made by the action isn't overwritten. No
    // member may be touched after the call.
    _state = TimerState::Idle;
    _elapsed = 0;

    // A copy, since the action may destroy this timer.
    const Engine::Action onTimeout = _onTimeout;
    Engine::InvokeIfSet(onTimeout);
}

AdTimersHandler::AdTimersHandler(std::string name, IAdTimesReporter& reporter) : _name(std::move(name))
{
    reporter.OnAdRequested.Subscribe(*this, [this] { Enter(LoadingState::Requested); });

    // The reporter is held by reference and must outlive the timers.
    const auto requestAd = [&reporter] { reporter.RequestAd(); };
    if (reporter.RefreshTimeInSeconds() > 0)
        RefreshTimer.emplace(reporter.RefreshTimeInSeconds(), requestAd, _name + "_RefreshTimer");
    if (reporter.TryAgainTimeInSeconds() > 0)
        TryAgainTimer.emplace(reporter.TryAgainTimeInSeconds(), requestAd, _name + "_TryAgainTimer");
}

void AdTimersHandler::SetClient(IAdClient& client)
{
    _clientName = Engine::ShortTypeName(typeid(client));
    // Replacing the watch ends the subscriptions to the previous client.
    _clientWatch.emplace();
    client.OnAdLoaded.Subscribe(*_clientWatch, [this] { Enter(LoadingState::Loaded); });
    client.OnAdFailedToLoad.Subscribe(*_clientWatch, [this](const std::string&) { Enter(LoadingState::Failed); });
}

void AdTimersHandler::CleanupTimers()
{
    for (std::optional<AdTimer>* timer : {&RefreshTimer, &TryAgainTimer})
        if (*timer)
            (*timer)->DestroyTimer();
}

void AdTimersHandler::Dispose()
{
    _clientWatch.reset();
    EndLife();
}

double AdTimersHandler::SecondsSince(LoadingState state) const
{
    const auto last = _lastTimes.find(state);
    // Infinity lets callers compare without a special case: in MrecUnit, an ad that never loaded
    // counts as stale.
    return last == _lastTimes.end() ? std::numeric_limits<double>::infinity()
                                    : Engine::Duration(Engine::LocalNow() - last->second).count();
}

std::string AdTimersHandler::ToString() const
{
    return fmt::format("Handler Name: {} ({})\nLast Load request: {}\nLast Loaded: {}\n{}\nLast Failed: {}\nLoading "
                       "State: {}\n{}\n{}\n",
                       UiUtilities::Bold(_name), _clientName, DateText(LoadingState::Requested),
                       DateText(LoadingState::Loaded), LoadingTimeText(), DateText(LoadingState::Failed),
                       Engine::EnumName(_state),
                       RefreshTimer ? RefreshTimer->ToString() : "Refresh Timer not initialized.",
                       TryAgainTimer ? TryAgainTimer->ToString() : "Try Again Timer not initialized.");
}

void AdTimersHandler::Enter(LoadingState state)
{
    _state = state;
    _lastTimes[state] = Engine::LocalNow();
}

std::string AdTimersHandler::DateText(LoadingState state) const
{
    return _lastTimes.contains(state) ? fmt::format(":{:.0f}s", SecondsSince(state)) : "Never";
}

std::string AdTimersHandler::LoadingTimeText() const
{
    if (_state == LoadingState::Requested)
        return "Currently loading...";
    // The load time is the difference of two ages: requested 50s ago and loaded 47s ago gives 3s.
    // If the last load is older than the last request, the result is negative, and it is minus
    // infinity if nothing ever loaded.
    const double span =
        _state == LoadingState::None ? 0 : SecondsSince(LoadingState::Requested) - SecondsSince(LoadingState::Loaded);
    if (span < 0)
        return "Last request failed";
    return "Loading Time: " + (span < 1 ? "Instant" : fmt::format(":{:.0f}s", span));
}

} // namespace Tessel
