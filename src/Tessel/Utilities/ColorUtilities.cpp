/*
 * Packs a colour's four float channels into one 32-bit integer, red in the top byte and alpha in
 * the lowest, and prints it as hexadecimal text. Both encoders share that packing, so they round
 * alike. The remaining functions wrap text in a tag of one palette colour from the header.
 */
#include "Tessel/Utilities/ColorUtilities.h"

#include "Tessel/Utilities/MathUtilities.h"
#include "Tessel/Utilities/UiUtilities.h"

#include <cmath>

namespace Tessel::ColorUtilities
{

using UiUtilities::ColoredText;

std::int32_t ColorToInt(Engine::Color color)
{
    // lrint rounds ties to even.
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::lrint(channel * 255)); };
    // The shifts work on unsigned values, so a red of 128 or more may fill the top bit. The cast
    // then turns the result negative: opaque white is -1.
    return static_cast<std::int32_t>(byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a));
}

std::string EncodeColor24(Engine::Color color)
{
    // Shifting out the lowest byte drops alpha: 0xFF7862FF becomes FF7862.
    return MathUtilities::DecimalToHex24(static_cast<std::uint32_t>(ColorToInt(color)) >> 8);
}

std::string EncodeColor32(Engine::Color color)
{
    // Padded to eight digits, so a colour without red keeps its leading zeros, as in 00961AFF.
    return MathUtilities::DecimalToHex32(static_cast<std::uint32_t>(ColorToInt(color)));
}

// clang-format off
std::string Encode(Engine::Color color)        { return EncodeColor24(color); }
std::string Encode32(Engine::Color color)      { return EncodeColor32(color); }

std::string ToWhite(std::string_view text)     { return ColoredText(text, White); }
std::string ToYellow(std::string_view text)    { return ColoredText(text, Yellow); }
std::string ToGreen(std::string_view text)     { return ColoredText(text, Green); }
std::string ToRed(std::string_view text)       { return ColoredText(text, Red); }
std::string ToCyan(std::string_view text)      { return ColoredText(text, Cyan); }
std::string ToGray(std::string_view text)      { return ColoredText(text, Gray); }
std::string ToBlue(std::string_view text)      { return ColoredText(text, Blue); }
std::string ToMagenta(std::string_view text)   { return ColoredText(text, Magenta); }
std::string ToGreenDark(std::string_view text) { return ColoredText(text, GreenDark); }
// clang-format on

} // namespace Tessel::ColorUtilities
