/*
 * Converts moments between UTC, the device's local time and text. The current time and the UTC
 * offsets come from the clock in the current Runtime's environment, so those calls need a Runtime;
 * formatting and parsing do not.
 */
#include "engine/time/DateTime.h"

#include "engine/Runtime.h"
#include "engine/time/Clock.h"

#include <QDateTime>
#include <fmt/format.h>

namespace Engine
{
namespace
{

using namespace std::chrono;

const IClock& DeviceClock()
{
    return *Runtime::Current().GetEnvironment().clock;
}

std::string DateAndTime(DateTime moment, char separator)
{
    // Rounding down, not towards zero, keeps the time of day from being negative for moments
    // before 1970.
    const sys_days midnight = floor<days>(moment);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(moment - midnight));
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), separator, time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

} // namespace

DateTime UtcNow()
{
    return DeviceClock().UtcNow();
}

LocalTime LocalNow()
{
    return ToLocal(UtcNow());
}

LocalTime ToLocal(DateTime moment)
{
    return LocalTime(moment.time_since_epoch() + DeviceClock().UtcOffset(moment));
}

DateTime ToUtc(LocalTime time)
{
    // The offset depends on the moment that is being sought, so a first guess finds the side of a change of clocks.
    const DateTime sameFigures(time.time_since_epoch());
    // Say the offset goes from +1 h to +2 h at 01:00 UTC. Local 01:30 first reads +2 h, which
    // gives a guess of 23:30; the offset there is +1 h, so the result is 00:30.
    const DateTime guess = sameFigures - DeviceClock().UtcOffset(sameFigures);
    return sameFigures - DeviceClock().UtcOffset(guess);
}

std::string ToIsoText(DateTime moment)
{
    return fmt::format("{}.{:07}Z", DateAndTime(moment, 'T'), (moment - floor<seconds>(moment)).count());
}

std::optional<DateTime> ParseIsoText(std::string_view text)
{
    QDateTime parsed = QDateTime::fromString(QString::fromUtf8(text), Qt::ISODateWithMs);
    // Qt reads a text without an offset as local time. Changing only the specification keeps its
    // figures.
    if (parsed.timeSpec() == Qt::LocalTime)
        parsed.setTimeSpec(Qt::UTC);
    if (!parsed.isValid())
        return std::nullopt;
    return DateTime(milliseconds(parsed.toMSecsSinceEpoch()));
}

std::string DateText(DateTime moment)
{
    return DateAndTime(moment, ' ');
}

std::string DateText(LocalTime time)
{
    return DateText(DateTime(time.time_since_epoch()));
}

} // namespace Engine
