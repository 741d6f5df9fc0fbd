/*
 * Supplies the current time through an interface, either from the system's UTC clock or from a
 * tester's clock that starts at the real time and then moves in whole days.
 */
#pragma once

#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"

namespace Tessel::InAppUpdates
{

class IDateTimeProvider
{
public:
    virtual ~IDateTimeProvider() = default;
    virtual Engine::DateTime Now() const = 0;
};

class SystemDateTimeProvider final : public IDateTimeProvider
{
public:
    Engine::DateTime Now() const override { return Engine::UtcNow(); }
};

/// A tester's clock, on which a day passes every five seconds.
class GraduallyIncreasingTimeProvider final : public IDateTimeProvider, public Engine::Object
{
public:
    GraduallyIncreasingTimeProvider()
    {
        // Between ticks the time stands still; three ticks, about 15 seconds, make three days. A
        // moment given to SetNow is where the next tick continues from.
        Engine::Every(*this, std::chrono::seconds(5), [this] { _now += std::chrono::days(1); });
    }

    Engine::DateTime Now() const override { return _now; }
    void SetNow(Engine::DateTime now) { _now = now; }

private:
    Engine::DateTime _now = Engine::UtcNow();
};

} // namespace Tessel::InAppUpdates
