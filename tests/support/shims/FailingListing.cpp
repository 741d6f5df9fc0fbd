// Loaded into the game with LD_PRELOAD, it plays a system that has run out of descriptors just as the game lists one
// folder, the one that FAILING_LISTING_OF names, the first time only: the folder and all in it are whole.
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace
{

std::atomic<bool> failed = false;

bool IsTheFailingFolder(int descriptor)
{
    const char* failing = std::getenv("FAILING_LISTING_OF");
    if (!failing)
        return false;
    std::string target(4096, '\0');
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    return length > 0 && target.substr(0, static_cast<std::size_t>(length)) == failing;
}

} // namespace

extern "C" DIR* fdopendir(int descriptor)
{
    using Open = DIR* (*)(int);
    static const auto next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "fdopendir"));
    if (IsTheFailingFolder(descriptor) && !failed.exchange(true))
    {
        errno = EMFILE;
        return nullptr;
    }
    return next(descriptor);
}
