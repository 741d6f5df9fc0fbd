// Routines: work that is spread over frames, written as coroutines.
//
//     Routine Deal(int cards)                       // parameters by value: a routine outlives its caller
//     {
//         co_await Seconds(0.5);
//         co_await DealOne();                       // another routine, which runs to its end first
//     }
//     StartRoutine(*this, Deal(11));                // the first step runs at once; it ends with its host
//
// Never make a capturing lambda a coroutine. And GCC 12 destroys twice a lambda or braced aggregate that is written
// inside a co_await expression, so give one a name first unless it holds only references, pointers and numbers.
#pragma once

#include "engine/core/Failure.h"
#include "engine/core/Object.h"
#include "engine/time/FrameTime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Engine
{

enum class FramePhase
{
    FixedStep,
    Update,
    EndOfFrame
};

namespace Detail
{

struct RunningRoutine;

struct PromiseBase
{
    RunningRoutine* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;

    // Control passes between nested routines through the scheduler's loop, which keeps the stack flat.
    void ContinueWith(std::coroutine_handle<> next) const noexcept;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    std::suspend_always final_suspend() const noexcept
    {
        ContinueWith(caller);
        return {};
    }
};

template <class T>
struct ResultPromise : PromiseBase
{
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
};

template <>
struct ResultPromise<void> : PromiseBase
{
    void return_void() const noexcept {}
};

} // namespace Detail

/// A routine that ends with a T. It does nothing until it is started or awaited; an exception reaches whoever awaits
/// it.
template <class T>
class [[nodiscard]] Task
{
public:
    struct promise_type : Detail::ResultPromise<T>
    {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    /// No routine at all. Starting or awaiting it does nothing.
    Task() = default;
    Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}

    Task& operator=(Task other) noexcept
    {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }

    ~Task()
    {
        if (_coroutine)
            _coroutine.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_coroutine); }

    bool await_ready() const noexcept { return !_coroutine || _coroutine.done(); }

    template <std::derived_from<Detail::PromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) const noexcept
    {
        _coroutine.promise().routine = caller.promise().routine;
        _coroutine.promise().caller = caller;
        _coroutine.promise().ContinueWith(_coroutine);
    }

    T await_resume() const
    {
        if (_coroutine && _coroutine.promise().failure)
            std::rethrow_exception(_coroutine.promise().failure);
        if constexpr (!std::is_void_v<T>)
        {
            if (!_coroutine)
                ThrowAbsentObject();
            return std::move(*_coroutine.promise().result);
        }
    }

private:
    friend class Scheduler;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

/// Something for a routine to await. It only describes the wait, so any number of routines may share one.
class [[nodiscard]] Wait
{
public:
    explicit Wait(FramePhase phase = FramePhase::Update, double seconds = 0, TimeKind kind = TimeKind::Real,
                  std::function<bool()> condition = {})
        : _phase(phase), _seconds(seconds), _kind(kind), _condition(std::move(condition))
    {
    }

    bool await_ready() const { return _condition && _condition(); }
    void await_resume() const noexcept {}

    template <std::derived_from<Detail::PromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        Suspend(*waiter.promise().routine, waiter);
    }

private:
    friend class Scheduler;
    void Suspend(Detail::RunningRoutine& routine, std::coroutine_handle<> waiter) const;

    FramePhase _phase;
    double _seconds;
    TimeKind _kind;
    std::function<bool()> _condition;
};

inline Wait NextFrame()
{
    return Wait();
}

/// The end of this frame, or of the next if this one is already ending.
inline Wait EndOfFrame()
{
    return Wait(FramePhase::EndOfFrame);
}

inline Wait NextFixedStep()
{
    return Wait(FramePhase::FixedStep);
}

/// Takes at least one frame, however short the time.
inline Wait Seconds(double seconds, TimeKind kind = TimeKind::Game)
{
    return Wait(FramePhase::Update, seconds, kind);
}

inline Wait RealTime(Duration time)
{
    return Seconds(time.count(), TimeKind::Real);
}

/// Goes on at once if the condition holds. Otherwise tests it once a frame, or once a period of real time.
inline Wait Until(std::function<bool()> condition, Duration period = {})
{
    return Wait(FramePhase::Update, period.count(), TimeKind::Real, std::move(condition));
}

/// Refers to a routine that has been started. Dropping it lets the routine run on; awaiting it waits for its end.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next co_await.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// Runs the routine's first step at once. An exception that leaves the routine ends it and is logged.
RoutineHandle StartRoutine(const Object& host, Routine routine);
void StopRoutines(const Object& host);

/// Timers are routines too.
RoutineHandle After(const Object& owner, Duration delay, Action action, TimeKind kind = TimeKind::Real);
RoutineHandle Every(const Object& owner, Duration period, Action action, TimeKind kind = TimeKind::Real);

} // namespace Engine
