// Every week of the year has a card back of its own.
#pragma once

#include "engine/core/Random.h"
#include "engine/stage/Texture.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <chrono>
#include <vector>

namespace Canasta
{

class WeeklyChangePopup;

namespace ThemeOverrider
{

inline constexpr std::chrono::weekday firstDayOfWeek = std::chrono::Monday;

/// From 1 to 52. These are not ISO weeks: week 1 begins on the year's first Monday, the days before it belong to the
/// last week of the year before, and a 53rd week counts as week 1.
int GetWeekNumberOfYear(std::chrono::year_month_day date);
/// On the device's own calendar.
std::chrono::year_month_day Today();
int GetCurrentWeekIndex();
/// Whether or not a holiday takes its place in the offer.
const Engine::Sprite& GetBackOfThisWeek();

/// Makes the run's one weekly popup, which outlives the scenes.
void InitialiseWeeklyEvents();
/// Throws when it has not been made.
WeeklyChangePopup& WeeklyChangeController();

template <class Enum>
Enum GetRandomEnumValue()
{
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values.at(Engine::Random().Range(0, static_cast<int>(values.size())));
}

} // namespace ThemeOverrider
} // namespace Canasta
