/*
 * Turns the device's date into a week from 1 to 52, looks up that week's card back and holds the
 * handle to the weekly popup. InitialiseWeeklyEvents has to run before WeeklyChangeController,
 * which dereferences the handle stored there.
 */
#include "screens/themes/ThemeOverrider.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"
#include "screens/themes/WeeklyChangePopup.h"

namespace Canasta
{

// Boost.Describe sees just the members named here, so a new field of these structs has to be added
// to its list too.
BOOST_DESCRIBE_STRUCT(SpecialEvent, (), (eventId, day, month, asset))
BOOST_DESCRIBE_STRUCT(SpecialEvents, (), (holidays))
BOOST_DESCRIBE_STRUCT(WeeklyPopupTemplate, (), (fixedEvents, specialEvents))

namespace ThemeOverrider
{

using namespace Engine;
namespace chrono = std::chrono;

int GetWeekNumberOfYear(chrono::year_month_day date)
{
    const auto firstWeekOf = [](chrono::year year) {
        return chrono::sys_days(year / chrono::January / firstDayOfWeek[1]);
    };
    const chrono::sys_days day = date;
    const chrono::year year = day < firstWeekOf(date.year()) ? date.year() - chrono::years(1) : date.year();

    constexpr int WeeksInYear = 52;
    // Whole weeks since the first Monday, wrapped at 52. 30 December 2024 is 364 days after 1
    // January, so 52 % 52 + 1 gives week 1. 1 January 2023 counts from 3 January 2022, 363 days
    // before, and gives 51 + 1 = 52.
    return static_cast<int>(chrono::floor<chrono::weeks>(day - firstWeekOf(year)).count()) % WeeksInYear + 1;
}

chrono::year_month_day Today()
{
    return chrono::year_month_day(chrono::floor<chrono::days>(LocalNow()));
}

int GetCurrentWeekIndex()
{
    return GetWeekNumberOfYear(Today());
}

const Sprite& GetBackOfThisWeek()
{
    return ThemesDatabase::Instance().cardBacks.weeklySprites.at(GetCurrentWeekIndex() - 1);
}

void InitialiseWeeklyEvents()
{
    auto events = Resources::LoadAsset<WeeklyPopupTemplate>("WeeklyPopup").value();
    auto& popup = Scenes().CreatePersistentObject("WeeklyPopup").Add<WeeklyChangePopup>(std::move(events));
    PerRun<Handle<WeeklyChangePopup>>() = &popup;
    popup.Initialise();
}

WeeklyChangePopup& WeeklyChangeController()
{
    return *PerRun<Handle<WeeklyChangePopup>>();
}

} // namespace ThemeOverrider
} // namespace Canasta
