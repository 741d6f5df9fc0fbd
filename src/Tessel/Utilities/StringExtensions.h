/*
 * Compares the ends of strings by lowercasing both sides first, and cuts qualified class names
 * down to their last part.
 */
#pragma once

#include "engine/text/Text.h"

namespace Tessel::StringExtensions
{

inline bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return Engine::ToLower(text).starts_with(Engine::ToLower(prefix));
}

inline bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix)
{
    return Engine::ToLower(text).ends_with(Engine::ToLower(suffix));
}

/// What follows the last dot.
inline std::string StripNamespace(std::string_view fullClassName)
{
    // Without a dot, rfind gives npos, and adding 1 wraps it to 0, so the whole name is returned.
    return std::string(fullClassName.substr(fullClassName.rfind('.') + 1));
}

} // namespace Tessel::StringExtensions
