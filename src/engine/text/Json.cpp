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
    const bool indexFollows = _path.starts_with('[');
    return {fmt::format("{}{}{}", member, _path.empty() || indexFollows ? "" : ".", _path), _problem};
}

JsonError JsonError::Within(std::size_t index) const
{
    return Within(fmt::format("[{}]", index));
}

namespace
{

// Where the parser met a number beyond the range of a double, when that is to be mended: the parser stops there, and
// tells no more of it.
class FindsHugeNumbers : public nlohmann::detail::json_sax_dom_callback_parser<Json>
{
public:
    FindsHugeNumbers(Json& result, const parser_callback_t& callback, HugeNumbers huge)
        : json_sax_dom_callback_parser(result, callback), _mends(huge == HugeNumbers::AsNull)
    {
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error)
    {
        constexpr int NumberOverflow = 406;
        if (!_mends || error.id != NumberOverflow || token.empty() || position < token.size())
            return json_sax_dom_callback_parser::parse_error(position, token, error);
        HugeNumber = std::pair(position - token.size(), token.size());
        return false;
    }

    /// Where it begins, and its length.
    std::optional<std::pair<std::size_t, std::size_t>> HugeNumber;

private:
    bool _mends;
};

} // namespace

Json ParseJson(std::string_view text, HugeNumbers huge)
{
    // Copying and printing recurse, so a hostile text must not choose the depth.
    constexpr int MaxDepth = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth)
            throw JsonError("The JSON is nested too deeply.");
        return true;
    };

    try
    {
        std::string mended(text);
        for (;;)
        {
            Json result;
            FindsHugeNumbers parser(result, limitDepth, huge);
            Json::sax_parse(mended, &parser);
            if (!parser.HugeNumber)
                return result;
            mended.replace(parser.HugeNumber->first, parser.HugeNumber->second, "null");
        }
    }
    catch (const Json::exception& error)
    {
        throw JsonError(error.what());
    }
}

std::string PrintJson(const Json& json, bool pretty)
{
    return json.dump(pretty ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Json JsonConverter<DateTime>::Write(DateTime value)
{
    return ToIsoText(value);
}

void JsonConverter<DateTime>::Read(const Json& json, DateTime& value)
{
    const auto parsed = json.is_string() ? ParseIsoText(json.get_ref<const std::string&>()) : std::nullopt;
    Detail::Expect(parsed.has_value(), "a date", json);
    value = *parsed;
}

void Detail::Expect(bool holds, const char* expected, const Json& found)
{
    if (!holds)
        throw JsonError(fmt::format("Expected {} but found {:.60}", expected, PrintJson(found)));
}

std::int64_t Detail::ReadInteger(const Json& json, std::int64_t min, std::uint64_t max)
{
    constexpr double LargestExactDouble = 9007199254740992.0;
    const auto isWhole = [](double number) {
        return std::abs(number) <= LargestExactDouble && number == std::trunc(number);
    };
    Expect(json.is_number_integer() || (json.is_number_float() && isWhole(json.get<double>())), "a whole number", json);

    const auto number = json.get<std::int64_t>();
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= max
                                                : number >= min && std::cmp_less_equal(number, max);
    Expect(fits, "a number in range", json);
    return number;
}

} // namespace Engine
