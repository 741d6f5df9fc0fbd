/*
 * Builds date texts by two routes. The controller functions look up lc_ keys and, for whole dates,
 * a layout text whose markers become numbered placeholders that are then filled with today's
 * parts. The LocalizationDate functions use the plain English name as the key and join the parts
 * in a fixed order. Both draw on the same two name tables.
 */
#include "Tessel/localization/LocalizationDate.h"

#include "Tessel/localization/LocalizationController.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <array>

namespace Tessel
{
namespace
{

using std::chrono::year_month_day;

// Order and spelling both count: the position gives the number, and the name itself goes into the
// lookup keys.
constexpr std::array Months{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::array Days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string NameByNumber(std::string_view kind, std::span<const char* const> names, int number,
                         std::string_view suffix = {})
{
    if (number < 1 || number > std::ssize(names))
        return {};
    // Number 3 of the months with the suffix _short gives the key lc_months_march_short.
    return LocalizationController::Get(fmt::format("lc_{}_{}{}", kind, Engine::ToLower(names[number - 1]), suffix));
}

/// The layout with its markers turned into the placeholders 0 to 2.
std::string Layout(const std::string& key, const std::array<std::string_view, 3>& markers)
{
    std::string layout = LocalizationController::Get(key);
    // A layout of dd/mm/yyyy becomes {0}/{1}/{2}, and mm/dd/yyyy becomes {1}/{0}/{2}, so a
    // translation can reorder the parts.
    for (std::size_t i = 0; i < markers.size(); ++i)
        layout = Engine::ReplaceAll(std::move(layout), markers[i], fmt::format("{{{}}}", i));
    return layout;
}

year_month_day Today()
{
    return year_month_day(std::chrono::floor<std::chrono::days>(Engine::LocalNow()));
}

} // namespace

std::string LocalizationController::GetShortDateLocalization()
{
    const year_month_day today = Today();
    // Day and month go in as two-digit texts: 5 March 2024 under dd/mm/yyyy gives 05/03/2024.
    return CompositeFormat(Layout("lc_date_display_way_short", {"dd", "mm", "yyyy"}),
                           {fmt::format("{:02}", unsigned{today.day()}), fmt::format("{:02}", unsigned{today.month()}),
                            int{today.year()}});
}

std::string LocalizationController::GetLongDateLocalization()
{
    const year_month_day today = Today();
    const std::string month = GetMonthLocalization(static_cast<int>(unsigned{today.month()}));
    return CompositeFormat(Layout("lc_date_display_way_long", {"Day", "Month", "Year"}),
                           {unsigned{today.day()}, month, int{today.year()}});
}

std::string LocalizationController::GetMonthLocalization(int month)
{
    return NameByNumber("months", Months, month);
}

std::string LocalizationController::GetShortMonthLocalization(int month)
{
    return NameByNumber("months", Months, month, "_short");
}

std::string LocalizationController::GetDayLocalization(int day)
{
    return NameByNumber("days", Days, day);
}

std::string LocalizationController::GetShortDayLocalization(int day)
{
    return NameByNumber("days", Days, day, "_short");
}

std::string LocalizationDate::LocalizedMonth(year_month_day date)
{
    // A month outside 1 to 12 makes at() throw; 0 wraps round to a huge index.
    return LocalizationController::Get(Months.at(unsigned{date.month()} - 1));
}

std::string LocalizationDate::LocalizedDay(year_month_day date)
{
    // c_encoding counts from 0 for Sunday, which matches the order of Days, so no 1 is subtracted
    // as for months.
    return LocalizationController::Get(Days.at(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()));
}

std::string LocalizationDate::LocalizedLongDate(year_month_day date)
{
    return fmt::format("{0}, {1:02} {2}, {3:04}", LocalizedDay(date), unsigned{date.day()}, LocalizedMonth(date),
                       int{date.year()});
}

} // namespace Tessel
