/*
 * Looks up the holiday that replaces the weekly theme, by its id or by the week it falls in. Both
 * searches go through the list in order, log a match and return its asset, or return nothing if
 * there is none.
 */
#include "screens/themes/SpecialEvents.h"

#include "Tessel/diagnostics/Debug.h"
#include "screens/themes/ThemeOverrider.h"

#include <algorithm>

namespace Canasta
{
namespace
{

std::string OverrideMessage(const SpecialEvent& holiday)
{
    return "The weekly theme is overridden by " + holiday.eventId + ".";
}

} // namespace

std::optional<std::string> SpecialEvents::GetAssetBasedOnID(const std::string& eventID) const
{
    const auto holiday = std::ranges::find(holidays, eventID, &SpecialEvent::eventId);
    if (holiday == holidays.end())
        return std::nullopt;
    Tessel::Debug::Log(OverrideMessage(*holiday));
    return holiday->asset;
}

std::optional<std::string> SpecialEvents::GetAssetBasedOnCurrentWeek(int weekOfYear) const
{
    // Holidays carry no year, so their dates are set in the current one, and weekOfYear is
    // compared with weeks of that year.
    const std::chrono::year thisYear = ThemeOverrider::Today().year();
    const auto holiday = std::ranges::find_if(holidays, [&](const SpecialEvent& event) {
        const std::chrono::year_month_day date = thisYear / event.month / event.day;
        // The date is checked before its week is worked out: 29 February, for instance, is not ok
        // in a common year and never matches.
        return date.ok() && ThemeOverrider::GetWeekNumberOfYear(date) == weekOfYear;
    });
    if (holiday == holidays.end())
        return std::nullopt;
    Tessel::Debug::LogError(OverrideMessage(*holiday));
    return holiday->asset;
}

} // namespace Canasta
