#pragma once

#include "engine/core/Geometry.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InQuint,
    OutQuint,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    OutBounce
};

float Eased(Ease ease, float t);

namespace Detail
{
struct TweenState;
}

/// Refers to an animation, which plays from the next advance of the frame loop until it completes, is killed or loses
/// its owner. Dropping the reference lets it play on; awaiting it waits for its end. An empty one ignores every call.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// Calls `apply` every frame with the eased progress, from 0 to 1. The ease is OutQuad until another is set.
    Tween(const Object& owner, float seconds, std::function<void(float)> apply);

    /// An empty timeline to insert and append to.
    static Tween Sequence(const Object& owner);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetTimeKind(TimeKind kind) const;
    /// Plays this many times. With `yoyo`, every second time runs backwards. Not for sequences.
    Tween SetLoops(int count, bool yoyo = false) const;
    /// Moves the eased progress in this many equal steps, so that it needs a frame only for each step.
    Tween SetSteps(int steps) const;
    /// These add to the callbacks that are already there.
    Tween OnStart(Action action) const;
    Tween OnComplete(Action action) const;

    /// Makes `part` play on this timeline instead of on its own.
    Tween Insert(float at, const Tween& part) const;
    Tween InsertCallback(float at, Action action) const;
    Tween Append(const Tween& part) const;
    Tween AppendCallback(Action action) const;
    Tween AppendInterval(float seconds) const;

    void Pause() const;
    void Play() const;
    /// Stops where it is, without the completion callbacks.
    void Kill() const;
    /// Jumps to the end, with the completion callbacks.
    void Complete() const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    Wait operator co_await() const;

private:
    std::shared_ptr<Detail::TweenState> _state;
};

/// Animates between two values of any type that Lerp takes.
template <class T, class Setter>
Tween TweenValue(const Object& owner, T from, T to, float seconds, Setter set)
{
    return Tween(owner, seconds, [=](float t) { set(Lerp(from, to, t)); });
}

/// The same, from whatever `get` answers when the tween starts to play.
template <class T, class Getter, class Setter>
Tween TweenTo(const Object& owner, Getter get, T to, float seconds, Setter set)
{
    return Tween(owner, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from)
            from = get();
        set(Lerp(*from, to, t));
    });
}

void KillTweens(const Object& owner);

/// Plays the tweens of a run.
class Tweener
{
public:
    void Add(std::shared_ptr<Detail::TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillAll(const Object& owner);
    void Advance();
    /// Whether anything is playing that will come to an end.
    bool IsBusy() const;
    /// Whether anything is playing without end, as a highlight that breathes.
    bool IsLooping() const;
    /// Real seconds until a playing tween shows a change, looked for up to `atMost` ahead: none while one of them moves
    /// without steps.
    double UntilNextChange(double atMost) const;
    /// How much of the world's revision endless loops have made, so that what they change is told from what the rest
    /// of the app does.
    std::uint64_t RevisionOfLoops() const { return _revisionOfLoops; }
    void Clear();

private:
    std::vector<std::shared_ptr<Detail::TweenState>> _tweens;
    std::uint64_t _revisionOfLoops = 0;
};

} // namespace Engine
