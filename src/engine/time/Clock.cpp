#include "engine/time/Clock.h"

#include <QDateTime>

namespace Engine
{

using namespace std::chrono;

Ticks SystemClock::Steady() const
{
    return floor<Ticks>(steady_clock::now().time_since_epoch());
}

DateTime SystemClock::UtcNow() const
{
    // Whole milliseconds survive the round trip through a stored record.
    return floor<milliseconds>(system_clock::now());
}

seconds SystemClock::UtcOffset(DateTime moment) const
{
    return seconds(QDateTime::fromSecsSinceEpoch(floor<seconds>(moment).time_since_epoch().count()).offsetFromUtc());
}

} // namespace Engine
