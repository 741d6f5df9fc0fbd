#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace Tessel::MathUtilities
{

inline std::string DecimalToHex24(std::uint32_t number)
{
    return fmt::format("{:06X}", number & 0xFFFFFF);
}

inline std::string DecimalToHex32(std::uint32_t number)
{
    return fmt::format("{:08X}", number);
}

/// Carries a value from the first range over to the second, without clamping.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace Tessel::MathUtilities
