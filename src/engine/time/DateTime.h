#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Units of 100 ns, in which the years 1 to 9999 and any difference between them fit.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment, always in UTC.
using DateTime = std::chrono::sys_time<Ticks>;
/// What the device's own calendar and clock show.
using LocalTime = std::chrono::local_time<Ticks>;
using Duration = std::chrono::duration<double>;

/// The zero date of stored records, 0001-01-01.
inline constexpr DateTime MinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime MaxDate = DateTime(std::chrono::sys_days(std::chrono::year(10000) / 1 / 1)) - Ticks(1);

/// The device's clock, which its owner can set to anything.
DateTime UtcNow();
LocalTime LocalNow();
LocalTime ToLocal(DateTime moment);
DateTime ToUtc(LocalTime time);

/// "2026-03-01T18:04:05.0000000Z"
std::string ToIsoText(DateTime moment);
/// Honours a UTC offset, and takes a text without one as UTC.
std::optional<DateTime> ParseIsoText(std::string_view text);

/// The one form in which logs and QA pages show a date: "2026-03-01 18:04:05".
std::string DateText(DateTime moment);
std::string DateText(LocalTime time);

} // namespace Engine
