#pragma once

#include "Tessel/time/IOnlineTime.h"

#include <cstdint>
#include <optional>

namespace Tessel
{

/// One answer to "now", in UTC, for rules that depend on elapsed time.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;

    /// The online time when it is known, else the device's.
    Engine::DateTime Now() const { return NowOnline().value_or(NowLocal()); }
    virtual std::optional<Engine::DateTime> NowOnline() const = 0;
    /// The device's own clock.
    virtual Engine::DateTime NowLocal() const = 0;

    /// The stored form of a date: ticks since the year 1, with the kind of date in the top two bits. Every kind holds
    /// the ticks of a UTC moment, so reading needs only the ticks.
    static std::int64_t ToLong(Engine::DateTime date);
    static Engine::DateTime FromLong(std::int64_t value);
};

class TimeProvider final : public ITimeProvider
{
public:
    explicit TimeProvider(const IOnlineTime& onlineTime) : _onlineTime(onlineTime) {}

    std::optional<Engine::DateTime> NowOnline() const override;
    Engine::DateTime NowLocal() const override { return Engine::UtcNow(); }

private:
    const IOnlineTime& _onlineTime;
};

/// For tests: a time that stands where it is put.
class TimeProviderMock final : public ITimeProvider
{
public:
    void SetNowLocal(Engine::DateTime now) { _now = now; }

    std::optional<Engine::DateTime> NowOnline() const override { return _now; }
    Engine::DateTime NowLocal() const override { return _now; }

private:
    Engine::DateTime _now = Engine::UtcNow();
};

} // namespace Tessel
