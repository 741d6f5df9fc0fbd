/*
 * Converts between Engine::DateTime and whole seconds since its epoch; for dates before the epoch
 * the cut goes toward zero.
 */
#pragma once

#include "engine/time/DateTime.h"

namespace Tessel::TimeHelper
{

inline Engine::DateTime ToDateTime(std::int64_t timestamp)
{
    return Engine::DateTime(std::chrono::seconds(timestamp));
}

/// The fraction is cut off.
inline std::int64_t ToUnixTime(Engine::DateTime date)
{
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

} // namespace Tessel::TimeHelper
