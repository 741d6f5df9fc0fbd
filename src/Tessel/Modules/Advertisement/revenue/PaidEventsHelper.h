// Money travels as micros: a unit of any currency is a million.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Tessel::PaidEventsHelper
{

inline constexpr double MicrosPerDollar = 1'000'000;

inline double MicroDollarsToDollars(std::int64_t micros)
{
    return static_cast<double>(micros) / MicrosPerDollar;
}

/// To the nearest micro.
inline std::int64_t DollarsToMicroDollars(double dollars)
{
    constexpr double Limit = 1e18;
    return std::llround(std::clamp(dollars * MicrosPerDollar, -Limit, Limit));
}

/// Stops at the limits of the type, since a stored total can be anything.
template <std::signed_integral T>
T Sum(T a, T b)
{
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

} // namespace Tessel::PaidEventsHelper
