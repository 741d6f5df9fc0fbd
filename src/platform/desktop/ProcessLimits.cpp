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

} // namespace

void RaiseOpenFileLimit()
{
    rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    static_cast<void>(::setrlimit(RLIMIT_NOFILE, &limit));
    if (limit.rlim_max < FewestOpenFiles)
        throw StartError(fmt::format("the system lets the game hold only {} files open at once (ulimit -n), and it "
                                     "needs {}.",
                                     limit.rlim_max, FewestOpenFiles));
}

} // namespace Platform
