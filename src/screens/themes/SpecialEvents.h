#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Canasta
{

struct SpecialEvent
{
    std::string eventId;
    int day = 0;
    int month = 0;
    /// The picture of one of the weekly backs.
    std::string asset;
};

/// Holidays, whose card backs are offered in place of the week's.
struct SpecialEvents
{
    /// The first that matches wins.
    std::vector<SpecialEvent> holidays;

    std::optional<std::string> GetAssetBasedOnID(const std::string& eventID) const;
    /// Passes over a holiday whose date does not exist this year.
    std::optional<std::string> GetAssetBasedOnCurrentWeek(int weekOfYear) const;
};

} // namespace Canasta
