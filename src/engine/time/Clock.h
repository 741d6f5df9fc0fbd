#pragma once

#include "engine/time/DateTime.h"

#include <atomic>

namespace Engine
{

class IClock
{
public:
    virtual ~IClock() = default;

    /// Time since some fixed moment. It never jumps, so frames are measured by it.
    virtual Ticks Steady() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual std::chrono::seconds UtcOffset(DateTime moment) const = 0;
};

class SystemClock final : public IClock
{
public:
    Ticks Steady() const override;
    DateTime UtcNow() const override;
    std::chrono::seconds UtcOffset(DateTime moment) const override;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public IClock
{
public:
    static constexpr DateTime DefaultStart =
        std::chrono::sys_days(std::chrono::year(2026) / 3 / 4) + std::chrono::hours(12);

    void Advance(Duration time) { _steady = Steady() + std::chrono::round<Ticks>(time); }
    /// Sets the date, as the device's owner might. No time passes.
    void SetUtcNow(DateTime now) { _start = now - Steady(); }
    void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }

    Ticks Steady() const override { return _steady; }
    DateTime UtcNow() const override { return _start.load() + Steady(); }
    std::chrono::seconds UtcOffset(DateTime) const override { return _offset; }

private:
    std::atomic<Ticks> _steady{};
    std::atomic<DateTime> _start{DefaultStart};
    std::chrono::seconds _offset{};
};

} // namespace Engine
