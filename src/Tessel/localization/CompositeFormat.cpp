/*
 * Expands a format by copying plain characters and replacing each braced item with a rendered
 * argument. FormatItem cuts the item into index, width and style, FormatValue renders the argument
 * by its type, and the result is padded to the width. A malformed part at any depth throws
 * FormatException, which TryCompositeFormat turns into none.
 */
#include "Tessel/localization/CompositeFormat.h"

#include "engine/text/Text.h"

#include <fmt/format.h>

namespace Tessel
{
namespace
{

[[noreturn]] void ThrowBadFormat(std::string_view piece)
{
    throw FormatException(fmt::format("Not a valid format: {}", piece));
}

template <std::integral T>
T RequireNumber(std::string_view text)
{
    const std::optional<T> number = Engine::ParseInteger<T>(text);
    if (!number)
        ThrowBadFormat(text);
    return *number;
}

std::string GroupThousands(std::string number)
{
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an inserted comma does not shift the places still to come. In
    // -1234567.50 the first comma goes in at 5 and the next at 2, giving -1,234,567.50; the loop
    // stops before a comma could follow the minus sign.
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3)
        number.insert(end - 3, ",");
    return number;
}

template <class Number>
std::string FormatNumber(Number number, std::string_view style)
{
    if (style.empty())
        return fmt::to_string(number);

    const auto real = static_cast<double>(number);
    // fmt counts the minus sign in the width, so a negative number gets one more place: -5 with
    // "00" becomes -05.
    const std::size_t sign = number < 0 ? 1 : 0;
    // A style of only zeros and points is a pattern. Its whole length is the minimum width and the
    // part after the point sets the decimals: "00.00" has width 5 and 2 decimals, so 3.5 becomes
    // 03.50.
    if (style.find_first_not_of("0.") == std::string_view::npos)
    {
        const std::size_t point = style.find('.');
        const std::size_t decimals = point == std::string_view::npos ? 0 : style.size() - point - 1;
        return fmt::format("{:0{}.{}f}", real, style.size() + sign, decimals);
    }

    const char kind = style.front();
    const bool isFixed = std::string_view("FfNn").find(kind) != std::string_view::npos;
    // Without digits after the letter, F and N take two decimals and the other kinds a minimum of
    // one digit. Reading into eight bits keeps the precision at 255 or less.
    const std::size_t precision = style.size() > 1 ? RequireNumber<std::uint8_t>(style.substr(1)) : isFixed ? 2 : 1;
    if (isFixed)
    {
        const std::string fixed = fmt::format("{:.{}f}", real, precision);
        return kind == 'N' || kind == 'n' ? GroupThousands(fixed) : fixed;
    }
    // Only whole numbers have the D and X styles; a double that asks for one reaches the throw
    // below.
    if constexpr (std::integral<Number>)
    {
        if (kind == 'D' || kind == 'd')
            return fmt::format("{:0{}}", number, precision + sign);
        if (kind == 'X')
            return fmt::format("{:0{}X}", number, precision);
        if (kind == 'x')
            return fmt::format("{:0{}x}", number, precision);
    }
    ThrowBadFormat(style);
}

std::string FormatValue(const FormatArgument& argument, std::string_view style)
{
    if (const auto* whole = std::get_if<std::int64_t>(&argument.Value))
        return FormatNumber(*whole, style);
    if (const auto* real = std::get_if<double>(&argument.Value))
        return FormatNumber(*real, style);
    // A text ignores the style, even one that a number would reject.
    return std::get<std::string>(argument.Value);
}

/// Takes from `text` whatever follows the mark.
std::optional<std::string_view> CutAfter(std::string_view& text, char mark)
{
    const std::size_t position = text.find(mark);
    if (position == std::string_view::npos)
        return std::nullopt;
    // exchange shortens the caller's view to the part before the mark and hands back the old view,
    // from which the tail is cut.
    return std::exchange(text, text.substr(0, position)).substr(position + 1);
}

/// The item is what stands between the braces: index[,width][:style].
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments)
{
    // The style is cut off before the width, so a comma inside the style is not taken for the
    // width's mark. "2,-8:N0" yields N0, then -8, and leaves 2 as the index.
    const std::string_view style = CutAfter(item, ':').value_or("");
    const int width = RequireNumber<std::int16_t>(CutAfter(item, ',').value_or("0"));
    const auto index = RequireNumber<std::size_t>(item);
    if (index >= arguments.size())
        throw FormatException(fmt::format("The format has no argument {}", index));

    const std::string value = FormatValue(arguments[index], style);
    // A negative width aligns left and a positive one right. A value longer than the width is not
    // cut.
    return width < 0 ? fmt::format("{:<{}}", value, -width) : fmt::format("{:>{}}", value, width);
}

} // namespace

std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i)
    {
        const std::string_view rest = format.substr(i);
        // Doubled braces are tested before single ones, and the extra step skips the second of the
        // pair: "{{0}}" comes out as {0}.
        if (rest.starts_with("{{") || rest.starts_with("}}"))
            result += format[i++];
        else if (rest.front() != '{' && rest.front() != '}')
            result += rest.front();
        else
        {
            const std::size_t close = rest.find('}');
            // Position 0 means a closing brace with no opening one, and npos an item that is never
            // closed.
            if (close == 0 || close == std::string_view::npos)
                ThrowBadFormat(format);
            result += FormatItem(rest.substr(1, close - 1), arguments);
            // Lands on the closing brace; the loop's own increment steps past it.
            i += close;
        }
    }
    return result;
}

std::optional<std::string> TryCompositeFormat(std::string_view format, std::span<const FormatArgument> arguments)
{
    try
    {
        return CompositeFormat(format, arguments);
    }
    catch (const FormatException&)
    {
        return std::nullopt;
    }
}

} // namespace Tessel
