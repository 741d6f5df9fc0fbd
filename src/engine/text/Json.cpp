/*
 * These are the untemplated parts of the JSON mapping: errors that gather their path, printing,
 * dates and checked integers. An error starts without a path where a value fails to fit, and each
 * enclosing level puts its own name in front through Within as the exception travels outwards.
 */
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <utility>

namespace Engine
{

JsonError::JsonError(std::string path, std::string problem)
    : runtime_error(path.empty() ? problem : path + ": " + problem), _path(std::move(path)),
      _problem(std::move(problem))
{
}

JsonError JsonError::Within(std::string_view member) const
{
    // "width" within "screen" becomes "screen.width", but "[2]" within "list" becomes "list[2]",
    // without a dot.
    const bool indexFollows = _path.starts_with('[');
    return {fmt::format("{}{}{}", member, _path.empty() || indexFollows ? "" : ".", _path), _problem};
}

JsonError JsonError::Within(std::size_t index) const
{
    return Within(fmt::format("[{}]", index));
}

std::string PrintJson(const Json& json, bool pretty)
{
    // Bytes that are not valid UTF-8 are replaced instead of throwing, which matters because
    // Expect prints the offending value into its message.
    return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void AddNewMember(Json& object, std::string key, Json value)
{
    Detail::AppendNewKey(object.get_ref<Json::object_t&>(), std::move(key), std::move(value));
}

Json JsonConverter<DateTime>::Write(DateTime value)
{
    return ToIsoText(value);
}

void JsonConverter<DateTime>::Read(const Json& json, DateTime& value)
{
    const auto parsed = json.is_string() ? ParseIsoText(json.get_ref<const std::string&>()) : std::nullopt;
    // Checked before the assignment, so a failed read leaves the value as it was. Null is refused
    // as well.
    Detail::Expect(parsed.has_value(), "a date", json);
    value = *parsed;
}

void Detail::Expect(bool holds, const char* expected, const Json& found)
{
    if (!holds)
        throw JsonError(fmt::format("Expected {} but found {:.60}", expected, PrintJson(found)));
}

namespace
{

bool IsWhole(const Json& json)
{
    constexpr double LargestExactDouble = 9007199254740992.0;
    const auto isWhole = [](double number) {
        // Beyond this bound doubles skip whole numbers. 1000.0 passes and 1.5 does not, nor do
        // infinity and NaN.
        return std::abs(number) <= LargestExactDouble && number == std::trunc(number);
    };
    return json.is_number_integer() || (json.is_number_float() && isWhole(json.get<double>()));
}

// For a whole number.
std::optional<std::int64_t> Within(const Json& json, std::int64_t min, std::uint64_t max)
{
    // An unsigned number above the signed range wraps here, so it is compared as unsigned below.
    // The caller's cast to its own type restores it: 18446744073709551615 travels as -1.
    const auto number = json.get<std::int64_t>();
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= max
                                                : number >= min && std::cmp_less_equal(number, max);
    return fits ? std::optional(number) : std::nullopt;
}

} // namespace

std::optional<std::int64_t> Detail::IntegerWithin(const Json& json, std::int64_t min, std::uint64_t max)
{
    return IsWhole(json) ? Within(json, min, max) : std::nullopt;
}

// The two checks give separate messages: read into an eight-bit unsigned type, 1.5 is not whole,
// while 300 is out of range.
std::int64_t Detail::ReadInteger(const Json& json, std::int64_t min, std::uint64_t max)
{
    Expect(IsWhole(json), "a whole number", json);
    const std::optional<std::int64_t> number = Within(json, min, max);
    Expect(number.has_value(), "a number in range", json);
    return *number;
}

} // namespace Engine
