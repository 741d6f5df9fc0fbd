#include "platform/desktop/ProcessLimits.h"

#include "platform/desktop/StartError.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace Platform
{
namespace
{

// Twice what a running game holds on X, with room for the files that it writes as it goes.
constexpr rlim_t FewestOpenFiles = 64;
// Some 40% more than the most that a running game has been seen to take, drawing in software: the more cores, the
// more threads, and the more it takes.
constexpr rlim_t FewestMegabytes = 2048;
constexpr rlim_t Megabyte = 1 << 20;

// Answers the hard limit, to which the soft one is raised.
rlim_t RaiseToHardLimit(decltype(RLIMIT_NOFILE) resource)
{
    rlimit limit = {};
    if (::getrlimit(resource, &limit) != 0)
        return RLIM_INFINITY;
    limit.rlim_cur = limit.rlim_max;
    static_cast<void>(::setrlimit(resource, &limit));
    return limit.rlim_max;
}

} // namespace

void RaiseOpenFileLimit()
{
    if (const rlim_t most = RaiseToHardLimit(RLIMIT_NOFILE); most < FewestOpenFiles)
        throw StartError(
            fmt::format("the system lets the game hold only {} files open at once (ulimit -n), and it needs {}.", most,
                        FewestOpenFiles));
}

void RaiseAddressSpaceLimit()
{
    if (const rlim_t most = RaiseToHardLimit(RLIMIT_AS); most < FewestMegabytes * Megabyte)
        throw StartError(fmt::format("the system lets the game use only {} MB of memory (ulimit -v), and it needs {}.",
                                     most / Megabyte, FewestMegabytes));
}

} // namespace Platform
