#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Tessel::AnalyticsSystem
{

/// One parameter of an event: a text, a long or a double.
struct Parameter
{
    Parameter(std::string id, std::optional<std::string> value) : Id(std::move(id)), Value(std::move(value)) {}
    Parameter(std::string id, std::integral auto value) : Id(std::move(id)), Value(std::int64_t{value}) {}
    Parameter(std::string id, double value) : Id(std::move(id)), Value(value) {}

    std::string Id;
    /// None when it was made from an absent text, which no back end accepts.
    std::optional<std::variant<std::string, std::int64_t, double>> Value;
};

using Parameters = std::vector<Parameter>;

} // namespace Tessel::AnalyticsSystem
