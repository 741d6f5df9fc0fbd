// Formats that come from data: "{0}", "{1,-8}", "{2:N0}", and doubled braces for literal ones.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Tessel
{

class FormatException : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// A text or a number. A number takes the formats D, F, N and X with a precision, and patterns such as "00" or "0.0".
struct FormatArgument
{
    FormatArgument(std::string text) : Value(std::move(text)) {}
    FormatArgument(const char* text) : Value(std::string(text)) {}
    FormatArgument(std::integral auto number) : Value(static_cast<std::int64_t>(number)) {}
    FormatArgument(double number) : Value(number) {}

    std::variant<std::string, std::int64_t, double> Value;
};

/// Throws FormatException for malformed braces and for an index beyond the arguments.
std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);
/// None instead of the exception.
std::optional<std::string> TryCompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

inline std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    return CompositeFormat(format, std::span(arguments.begin(), arguments.size()));
}

} // namespace Tessel
