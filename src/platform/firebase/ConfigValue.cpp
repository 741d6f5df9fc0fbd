/*
 * Reads a configuration text as a boolean, an integer or a number, giving false or zero where it
 * doesn't fit.
 */
#include "platform/firebase/ConfigValue.h"

#include "engine/text/Text.h"

#include <charconv>

namespace Platform
{

bool ConfigValue::BooleanValue() const
{
    const std::string text = Engine::ToLower(Engine::Trim(StringValue));
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

std::int64_t ConfigValue::LongValue() const
{
    return Engine::ParseInteger<std::int64_t>(StringValue).value_or(0);
}

double ConfigValue::DoubleValue() const
{
    const std::string_view text = Engine::Trim(StringValue);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text has to be a number: "1.5x" stops at the x and gives 0, not 1.5.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace Platform
