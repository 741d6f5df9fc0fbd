#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace Platform
{

/// Something on this desktop that keeps the app from starting, and that the user can put right.
class StartError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// The status of a game that ends over a StartError, after one line that tells it.
constexpr int StartErrorStatus = 2;

/// That line, and the one of a quit that could not keep everything.
inline void TellWhyItEnds(std::string_view reason)
{
    fmt::print(stderr, "canasta: {}\n", reason);
}

} // namespace Platform
