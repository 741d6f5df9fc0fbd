#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform
{

/// Something on this desktop that keeps the app from starting, and that the user can put right.
class StartError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// The status of a game that ends over a failure that it has named in one line: a StartError, a thread that could not
/// start, or files that a quit could not keep.
constexpr int NamedFailureStatus = 2;

/// The one line by which the game tells why it ends as it does: over a StartError, after a quit that could not keep
/// everything, or where it cannot go on.
inline std::string LineTellingWhyItEnds(std::string_view reason)
{
    return fmt::format("canasta: {}\n", reason);
}

inline void TellWhyItEnds(std::string_view reason)
{
    std::fputs(LineTellingWhyItEnds(reason).c_str(), stderr);
}

} // namespace Platform
