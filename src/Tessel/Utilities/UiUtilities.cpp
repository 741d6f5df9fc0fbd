/*
 * Builds rich text by wrapping values in colour and bold tags, and turns stored dates into
 * readable ones before they are formatted.
 */
#include "Tessel/Utilities/UiUtilities.h"

#include "Tessel/Utilities/StringExtensions.h"
#include "Tessel/time/TimeProvider.h"

namespace Tessel::UiUtilities
{

std::string EncodeColor(Engine::Color color)
{
    return "#" + ColorUtilities::Encode32(color);
}

std::string ColoredText(std::string_view text, Engine::Color color)
{
    return fmt::format("<color={}>{}</color>", EncodeColor(color), text);
}

std::string BoldText(std::string_view text)
{
    return fmt::format("<b>{}</b>", text);
}

std::string Bold(std::string_view text)
{
    return BoldText(text);
}

bool IsDateField(std::string_view field)
{
    // "DateOfBirth" and "startDate" match; "updatedAt" does not.
    return StringExtensions::StartsWithIgnoreCase(field, "date") || StringExtensions::EndsWithIgnoreCase(field, "date");
}

std::string ToColoredDate(std::int64_t storedDate)
{
    return ToColoredString(ITimeProvider::FromLong(storedDate));
}

void AppendDate(std::string& builder, std::string_view name, std::int64_t storedDate)
{
    // AppendValue passes no field name on, so a raw long would be printed as a number; converting
    // it first avoids that.
    AppendValue(builder, name, ITimeProvider::FromLong(storedDate));
}

} // namespace Tessel::UiUtilities
