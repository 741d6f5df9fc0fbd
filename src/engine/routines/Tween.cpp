/*
 * Animates values over time. A tween's settings and progress sit in one state, shared by its
 * handles and the run's Tweener. Tweener::Advance adds the frame's delta to the elapsed time and
 * passes the sum to Seek, which fires callbacks, applies the eased value and moves the parts of a
 * timeline. Setters change the shared state, so they also affect a tween that is already playing.
 */
#include "engine/routines/Tween.h"

#include "engine/Runtime.h"
#include "engine/scene/World.h"

#include <QEasingCurve>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

struct Detail::TweenState
{
    struct Part
    {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    LifeToken owner;
    float duration = 0;
    std::function<void(float)> apply;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    TimeKind timeKind = TimeKind::Game;
    int loops = 1;
    bool yoyo = false;
    int steps = 0;
    std::vector<Action> onStart;
    std::vector<Action> onComplete;
    std::vector<Part> parts;

    double elapsed = 0;
    bool isPart = false;
    bool started = false;
    bool paused = false;
    bool ended = false;

    bool IsActive() const { return !ended && !owner.expired(); }
    // The delay counts once, not per loop: a delay of 0.5 and three loops of 2 seconds make 6.5.
    double Length() const { return delay + double{duration} * std::max(loops, 1); }

    // Splits the time into whole loops and a rest: 2.5 seconds at a duration of 1 give loop 2 and
    // progress 0.5. On completion the last loop counts as full, since flooring would wrap 1 round
    // to 0. Two loops with yoyo thus end at progress 0.
    float ProgressAt(double time, bool complete) const
    {
        const double played = complete || duration <= 0 ? std::max(loops, 1) : time / duration;
        const double loop = complete ? played - 1 : std::floor(played);
        const auto within = static_cast<float>(played - loop);
        return yoyo && std::fmod(loop, 2) == 1 ? 1 - within : within;
    }

    float Shown(float eased) const
    {
        return steps > 0 ? std::round(eased * static_cast<float>(steps)) / static_cast<float>(steps) : eased;
    }

    /// Seconds of its own time until what it shows changes, or until it starts or ends, looked for up to `horizon`.
    double UntilChange(double horizon) const
    {
        // Without steps any frame may show a change, and the parts of a timeline are not searched.
        if (steps <= 0 || !parts.empty())
            return 0;
        if (elapsed < delay)
            return std::min(delay - elapsed, horizon);
        if (loops != Tween::Forever)
            horizon = std::min(horizon, Length() - elapsed);

        // Looks ahead in samples of a millisecond. A linear second in 4 steps, from 0, first
        // changes near 0.125, where rounding tips to the first step.
        constexpr double Resolution = 0.001;
        const auto shownAt = [this](double time) { return Shown(Eased(ease, ProgressAt(time - delay, false))); };
        const float now = shownAt(elapsed);
        for (double ahead = Resolution; ahead < horizon; ahead += Resolution)
            if (shownAt(elapsed + ahead) != now)
                return ahead;
        return std::max(horizon, 0.0);
    }

    // Any callback may kill the tween or its owner, hence the checks in between.
    void Seek(double time)
    {
        // Elapsed time is a sum of frame deltas, which may miss a boundary by a rounding error.
        constexpr double Tolerance = 1e-5;
        if (!IsActive() || time + Tolerance < delay)
            return;

        if (!std::exchange(started, true))
            Run(onStart);
        const bool complete = loops != Tween::Forever && time + Tolerance >= Length();
        if (apply && IsActive())
            apply(Shown(Eased(ease, ProgressAt(std::max(time - delay, 0.0), complete))));
        // A part whose place is not reached gets a time before its start and returns at once. On
        // completion each is sent to its own length, so that a long frame does not skip its end.
        for (std::size_t i = 0; i < parts.size() && IsActive(); ++i)
            parts[i].tween->Seek(complete ? parts[i].tween->Length() : time - delay - parts[i].at);

        if (complete && IsActive())
        {
            // Set before the callbacks run, so that they see an inactive tween and cannot complete
            // it again.
            ended = true;
            Run(onComplete);
        }
    }

    // Empties the list first, so an action runs once and may add others without disturbing the
    // loop. Only the owner is checked, since the tween has already ended when its completion
    // callbacks run.
    void Run(std::vector<Action>& actions) const
    {
        for (const Action& action : std::exchange(actions, {}))
            if (action && !owner.expired())
                Guarded(action);
    }
};

using Detail::TweenState;

float Eased(Ease ease, float t)
{
    using Curve = QEasingCurve;
    // Indexed by the value of Ease, so both lists must keep the same order.
    static const auto curves =
        std::to_array<Curve>({Curve::Linear, Curve::InSine, Curve::OutSine, Curve::InOutSine, Curve::InQuad,
                              Curve::OutQuad, Curve::InOutQuad, Curve::InCubic, Curve::OutCubic, Curve::InOutCubic,
                              Curve::InQuart, Curve::OutQuart, Curve::InQuint, Curve::OutQuint, Curve::OutExpo,
                              Curve::OutCirc, Curve::InBack, Curve::OutBack, Curve::OutBounce});
    return t >= 1 ? 1 : static_cast<float>(curves.at(static_cast<std::size_t>(ease)).valueForProgress(t));
}

// Registers itself at once, so no further call is needed to start it.
Tween::Tween(const Object& owner, float seconds, std::function<void(float)> apply)
    : _state(std::make_shared<TweenState>())
{
    _state->owner = owner.Life();
    _state->duration = std::max(seconds, 0.0f);
    _state->apply = std::move(apply);
    PerRun<Tweener>().Add(_state);
}

Tween Tween::Sequence(const Object& owner)
{
    return Tween(owner, 0, nullptr);
}

Tween Tween::SetEase(Ease ease) const
{
    if (_state)
        _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (_state)
        _state->delay = seconds;
    return *this;
}

Tween Tween::SetTimeKind(TimeKind kind) const
{
    if (_state)
        _state->timeKind = kind;
    return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) const
{
    if (_state)
    {
        _state->loops = count;
        _state->yoyo = yoyo;
    }
    return *this;
}

Tween Tween::SetSteps(int steps) const
{
    if (_state)
        _state->steps = steps;
    return *this;
}

Tween Tween::OnStart(Action action) const
{
    if (_state)
        _state->onStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnComplete(Action action) const
{
    if (_state)
        _state->onComplete.push_back(std::move(action));
    return *this;
}

// Reads the part's length now, so its delay and loops must be set before. A part of 1.25 seconds
// inserted at 0.5 stretches a timeline of 1 second to 1.75.
Tween Tween::Insert(float at, const Tween& part) const
{
    if (_state && part._state)
    {
        part._state->isPart = true;
        _state->parts.push_back({at, part._state});
        _state->duration = std::max(_state->duration, at + static_cast<float>(part._state->Length()));
    }
    return *this;
}

// The action hangs on a timeline of zero length, which completes as soon as its place is reached.
Tween Tween::InsertCallback(float at, Action action) const
{
    return Insert(at, Sequence(Runtime::Current()).OnComplete(std::move(action)));
}

Tween Tween::Append(const Tween& part) const
{
    return Insert(_state ? _state->duration : 0, part);
}

Tween Tween::AppendCallback(Action action) const
{
    return InsertCallback(_state ? _state->duration : 0, std::move(action));
}

Tween Tween::AppendInterval(float seconds) const
{
    if (_state)
        _state->duration += seconds;
    return *this;
}

void Tween::Pause() const
{
    if (_state)
        _state->paused = true;
}

void Tween::Play() const
{
    if (_state)
        _state->paused = false;
}

void Tween::Kill() const
{
    if (_state)
        _state->ended = true;
}

void Tween::Complete() const
{
    // The copy holds the state while callbacks run, even if they drop this handle. Raising the
    // loops to 1 lets an endless tween end.
    if (const auto state = _state)
    {
        state->loops = std::max(state->loops, 1);
        state->Seek(state->Length());
    }
}

bool Tween::IsActive() const
{
    return _state && _state->IsActive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && !_state->paused;
}

Wait Tween::operator co_await() const
{
    // Captures a copy of the handle, which keeps the state for as long as the wait needs it.
    return Until([*this] { return !IsActive(); });
}

void KillTweens(const Object& owner)
{
    PerRun<Tweener>().KillAll(owner);
}

void Tweener::KillAll(const Object& owner)
{
    for (const auto& tween : _tweens)
        tween->ended |= BelongsTo(tween->owner, owner);
}

void Tweener::Advance()
{
    const FrameTime& time = Time();
    const World& world = Scenes();
    // The count is fixed first, so tweens added by callbacks wait for the next advance.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
    {
        TweenState& tween = *_tweens[i];
        if (tween.isPart || tween.paused)
            continue;
        const std::uint64_t before = world.Revision();
        try
        {
            tween.Seek(tween.elapsed += time.Delta(tween.timeKind));
        }
        catch (...)
        {
            tween.ended = true;
            ReportCurrentException();
        }
        if (tween.loops == Tween::Forever)
            _revisionOfLoops += world.Revision() - before;
    }
    // Parts leave the list too, since their timeline holds and moves them.
    std::erase_if(_tweens, [](const auto& tween) { return tween->isPart || !tween->IsActive(); });
}

bool Tweener::IsBusy() const
{
    return std::ranges::any_of(_tweens, [](const auto& tween) {
        return tween->IsActive() && !tween->isPart && !tween->paused && tween->loops != Tween::Forever;
    });
}

bool Tweener::IsLooping() const
{
    return std::ranges::any_of(_tweens, [](const auto& tween) {
        return tween->IsActive() && !tween->isPart && !tween->paused && tween->loops == Tween::Forever;
    });
}

double Tweener::UntilNextChange(double atMost) const
{
    double until = atMost;
    for (const auto& tween : _tweens)
    {
        if (!tween->IsActive() || tween->isPart || tween->paused)
            continue;
        // Game time stands still at a scale of 0, and then nothing changes.
        const double scale = tween->timeKind == TimeKind::Game ? Time().Scale : 1;
        // The search runs in the tween's own time: at a scale of 0.5 with 2 real seconds left it
        // looks 1 second ahead, and a change found at 0.4 is 0.8 real seconds away.
        if (scale > 0)
            until = std::min(until, tween->UntilChange(until * scale) / scale);
    }
    return until;
}

void Tweener::Clear()
{
    // The list is already empty when the old states are destroyed.
    std::exchange(_tweens, {});
}

} // namespace Engine
