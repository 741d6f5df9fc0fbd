/*
 * Converts versions to and from text, with one splitter behind two readers of different
 * strictness. Parse insists on two to four numbers, while the JSON reader also takes a single one.
 * The JSON form carries no Revision: writing drops it, and reading a text of four numbers gives no
 * version.
 */
#include "Tessel/installation/VersionNumber.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

// One piece that is not a number, or is negative, makes the whole result none, as in "1.x" or
// "1.-2".
std::optional<std::vector<int>> Components(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& piece : Engine::Split(text, '.'))
    {
        const std::optional<int> number = Engine::ParseInteger<int>(piece);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

VersionNumber FromComponents(const std::vector<int>& numbers)
{
    // The list must hold at least one number. A missing second becomes 0, but a missing third or
    // fourth stays absent, so a lone 2 reads as 2.0 and not as 2.0.0.
    const auto at = [&](std::size_t i) { return i < numbers.size() ? std::optional(numbers[i]) : std::nullopt; };
    return {numbers.front(), at(1).value_or(0), at(2), at(3)};
}

} // namespace

VersionNumber VersionNumber::Parse(std::string_view text)
{
    const auto numbers = Components(text);
    if (!numbers || numbers->size() < 2 || numbers->size() > 4)
        throw std::invalid_argument(fmt::format("\"{}\" is not a version of two to four numbers.", text));
    return FromComponents(*numbers);
}

std::string VersionNumber::ToString() const
{
    std::string text = fmt::format("{}.{}", Major, Minor);
    // Absent components are left out and not printed as 0, which keeps 1.4 and 1.4.0 apart in the
    // text too.
    for (const std::optional<int>& component : {Build, Revision})
        if (component)
            text += fmt::format(".{}", *component);
    return text;
}

Engine::Json CustomVersionConverter::Write(const std::optional<VersionNumber>& version)
{
    if (!version)
        return nullptr;
    return VersionNumber{version->Major, version->Minor, version->Build}.ToString();
}

void CustomVersionConverter::Read(const Engine::Json& json, std::optional<VersionNumber>& version)
{
    // Cleared first, so that null, an exception or too many numbers cannot leave the old value
    // behind.
    version.reset();
    if (json.is_null())
        return;
    if (!json.is_string())
        throw Engine::JsonError(fmt::format("Unexpected token or value when parsing version. Token: {0}, Value: {1}",
                                            json.type_name(), Engine::PrintJson(json)));

    const auto& text = json.get_ref<const std::string&>();
    const auto numbers = Components(text);
    if (!numbers)
        throw Engine::JsonError(fmt::format("Error parsing version string: {0}", text));
    // More than three numbers is no error here; the version just stays empty.
    if (numbers->size() <= 3)
        version = FromComponents(*numbers);
}

} // namespace Tessel
