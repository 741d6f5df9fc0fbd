// Dates in the current language.
#pragma once

#include <chrono>
#include <string>

namespace Tessel
{
namespace LocalizationController
{

/// Today's date by the device's calendar. Each throws FormatException for a layout with braces of its own.
std::string GetShortDateLocalization();
std::string GetLongDateLocalization();

/// Months run from 1 to 12, and days from 1, Sunday, to 7. Any other number gives the empty text.
std::string GetMonthLocalization(int month);
std::string GetShortMonthLocalization(int month);
std::string GetDayLocalization(int day);
std::string GetShortDayLocalization(int day);

} // namespace LocalizationController

/// These take the English name of the month or day as the key.
namespace LocalizationDate
{

std::string LocalizedMonth(std::chrono::year_month_day date);
std::string LocalizedDay(std::chrono::year_month_day date);
std::string LocalizedLongDate(std::chrono::year_month_day date);

} // namespace LocalizationDate
} // namespace Tessel
