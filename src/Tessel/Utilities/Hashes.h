#pragma once

#include "engine/text/Text.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Tessel
{
namespace MD5
{

/// Each character outside ASCII counts as a question mark. Cached files are named by this.
inline std::string Hash(std::string_view input)
{
    return Engine::Md5Hex(Engine::ToAscii(input));
}

} // namespace MD5

namespace Crc32Helper
{

inline std::uint32_t ComputeHash(std::string_view input)
{
    return Engine::Crc32(input);
}

/// Without leading zeros.
inline std::string ComputeHexHash(std::string_view input)
{
    return fmt::format("{:x}", ComputeHash(input));
}

inline std::uint32_t ParseUint(std::string_view hexHash)
{
    const auto value = Engine::ParseInteger<std::uint32_t>(hexHash, 16);
    if (!value || hexHash.find('+') != std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a hexadecimal hash.", hexHash));
    return *value;
}

} // namespace Crc32Helper
} // namespace Tessel
