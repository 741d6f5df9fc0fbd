// Rich text for the QA pages.
#pragma once

#include "Tessel/Utilities/ColorUtilities.h"
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Tessel::UiUtilities
{

/// #RRGGBBAA
std::string EncodeColor(Engine::Color color);
std::string ColoredText(std::string_view text, Engine::Color color);
std::string BoldText(std::string_view text);
std::string Bold(std::string_view text);

/// Whether a long in a field of this name is a date in the time provider's stored form.
bool IsDateField(std::string_view field);
std::string ToColoredDate(std::int64_t storedDate);

/// A value in bold, coloured by its kind.
template <class T>
std::string ToColoredString(const T& value, std::string_view field = {})
{
    using namespace ColorUtilities;
    if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>)
        return Bold(ToYellow("NULL"));
    else if constexpr (Engine::Detail::IsOptional<T>)
        return value ? ToColoredString(*value, field) : ToColoredString(std::nullopt);
    else if constexpr (std::is_same_v<T, bool>)
        return Bold(value ? ToBlue("True") : ToCyan("False"));
    else if constexpr (std::is_convertible_v<T, std::string_view>)
        return Bold(std::string_view(value).empty() ? ToYellow("Empty") : ToWhite(value));
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return IsDateField(field) ? ToColoredDate(value) : ToColoredString(std::to_string(value));
    else if constexpr (std::is_enum_v<T>)
        return ToColoredString(Engine::EnumName(value));
    else if constexpr (std::is_same_v<T, Engine::DateTime> || std::is_same_v<T, Engine::LocalTime>)
        return ToColoredString(Engine::DateText(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return ToColoredString(fmt::to_string(value));
    else
        return ToColoredString(Engine::ToJsonText(value));
}

/// Appends the line "name: value".
template <class T>
void AppendValue(std::string& builder, std::string_view name, const T& value)
{
    builder += fmt::format("{}: {}\n", name, ToColoredString(value));
}

/// Appends such a line for every field of a described record.
template <class Record>
void AppendFields(std::string& builder, const Record& container)
{
    Engine::Detail::ForEachMember(container, [&](const std::string& field, const auto& value) {
        builder += fmt::format("{}: {}\n", field, ToColoredString(value, field));
    });
}

void AppendDate(std::string& builder, std::string_view name, std::int64_t storedDate);

} // namespace Tessel::UiUtilities
