/*
 * Packs UTC dates into 64-bit integers and back, and answers the online time only while it is
 * available.
 */
#include "Tessel/time/TimeProvider.h"

#include <algorithm>

namespace Tessel
{
namespace
{

constexpr std::int64_t UtcKind = std::int64_t{1} << 62;
constexpr std::int64_t TicksMask = UtcKind - 1;

} // namespace

std::int64_t ITimeProvider::ToLong(Engine::DateTime date)
{
    return (std::clamp(date, Engine::MinDate, Engine::MaxDate) - Engine::MinDate).count() | UtcKind;
}

Engine::DateTime ITimeProvider::FromLong(std::int64_t value)
{
    // The mask drops the top two bits; the remaining 62 can exceed the last date, hence the cap.
    return std::min(Engine::MinDate + Engine::Ticks(value & TicksMask), Engine::MaxDate);
}

std::optional<Engine::DateTime> TimeProvider::NowOnline() const
{
    return _onlineTime.IsAvailable() ? std::optional(_onlineTime.NowUtc()) : std::nullopt;
}

} // namespace Tessel
