// The palette of the QA pages and the coloured logs, and colours packed as 0xRRGGBBAA.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Tessel::ColorUtilities
{

// Unpacks 0xRRGGBBAA into channels from 0 to 1. It is constexpr so that the palette below can be
// built from it at compile time.
constexpr Engine::Color HexToColor(std::uint32_t packed)
{
    // The factor is about one 255th, so a byte survives the way back through ColorToInt: 0x62 is
    // 98, becomes about 0.3843, and times 255 rounds to 98 again.
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFF) * 0.003921569f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The way back from ColorToInt, for packed colours held as signed integers.
constexpr Engine::Color IntToColor(std::int32_t packed)
{
    // The cast keeps the bits, so -1 is read as 0xFFFFFFFF, opaque white.
    return HexToColor(static_cast<std::uint32_t>(packed));
}

// Each palette value ends in FF, so the whole palette is opaque.
inline constexpr Engine::Color White = HexToColor(0xFFFFFFFF);
inline constexpr Engine::Color Yellow = HexToColor(0xFFFF62FF);
inline constexpr Engine::Color Green = HexToColor(0x61FF72FF);
inline constexpr Engine::Color Red = HexToColor(0xFF7862FF);
inline constexpr Engine::Color Cyan = HexToColor(0x6CFFFDFF);
inline constexpr Engine::Color Gray = HexToColor(0xC3C3C3FF);
inline constexpr Engine::Color Blue = HexToColor(0x5698FFFF);
/// Pure green, despite its name.
inline constexpr Engine::Color Magenta = HexToColor(0x00FF00FF);
// Of the dark shades, only GreenDark has a text function below.
inline constexpr Engine::Color YellowDark = HexToColor(0x7B7200FF);
inline constexpr Engine::Color GreenDark = HexToColor(0x00961AFF);
inline constexpr Engine::Color RedDark = HexToColor(0xBA0801FF);
inline constexpr Engine::Color CyanDark = HexToColor(0x008B91FF);

/// Channels outside 0 to 1 spill into their neighbours.
std::int32_t ColorToInt(Engine::Color color);
/// RRGGBB
std::string EncodeColor24(Engine::Color color);
// Same as EncodeColor24, so alpha is lost.
std::string Encode(Engine::Color color);
/// RRGGBBAA
std::string EncodeColor32(Engine::Color color);
// Same as EncodeColor32, for when alpha matters.
std::string Encode32(Engine::Color color);

/// The text in a rich-text colour tag.
std::string ToWhite(std::string_view text);
std::string ToYellow(std::string_view text);
std::string ToGreen(std::string_view text);
std::string ToRed(std::string_view text);
std::string ToCyan(std::string_view text);
std::string ToGray(std::string_view text);
std::string ToBlue(std::string_view text);
std::string ToMagenta(std::string_view text);
std::string ToGreenDark(std::string_view text);

} // namespace Tessel::ColorUtilities
