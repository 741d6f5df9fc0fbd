#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessel::AnalyticsSystem
{

/// One parameter of an event. It holds one of the three values, or none when it was made from an absent text.
struct Parameter
{
    Parameter(std::string id, std::optional<std::string> value) : Id(std::move(id)), StringValue(std::move(value)) {}
    Parameter(std::string id, std::integral auto value) : Id(std::move(id)), LongValue(value) {}
    Parameter(std::string id, double value) : Id(std::move(id)), DoubleValue(value) {}

    std::string Id;
    std::optional<std::string> StringValue;
    std::optional<std::int64_t> LongValue;
    std::optional<double> DoubleValue;
};

using Parameters = std::vector<Parameter>;

} // namespace Tessel::AnalyticsSystem
