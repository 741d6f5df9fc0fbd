#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Engine
{

/// An open file of the system's, closed when this goes, keeping the errno of what failed before. A negative number
/// holds nothing.
class Descriptor
{
public:
    explicit Descriptor(int handle = -1) : _handle(handle) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : _handle(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        Descriptor old(std::exchange(_handle, other.Release()));
        return *this;
    }
    ~Descriptor()
    {
        const int problem = errno;
        if (_handle >= 0)
            ::close(_handle);
        errno = problem;
    }

    int Get() const { return _handle; }
    int Release() { return std::exchange(_handle, -1); }

private:
    int _handle;
};

} // namespace Engine
