#pragma once

#include <stdexcept>

namespace Platform
{

/// Something on this desktop that keeps the app from starting, and that the user can put right.
class StartError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

} // namespace Platform
