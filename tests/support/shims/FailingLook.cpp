// Loaded into the game with LD_PRELOAD, it plays a system that has run out of descriptors just as the game looks at one
// name: FAILING_LOOK_AT, a path or its last parts ("save.json", "device/UmpConsent.json"). Of the looks at that name,
// the first FAILING_LOOK_AFTER (none unless set) go through, the next FAILING_LOOK_COUNT (one unless set) fail with
// EMFILE, and the rest go through again. The file itself is whole. FAILING_LOOK_OPENS set to 1 counts the opens of the
// name among the looks.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <string_view>

namespace
{

std::atomic<int> looks = 0;

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

std::string FolderOf(int descriptor)
{
    std::string target(4096, '\0');
    const std::string link = descriptor == AT_FDCWD ? "/proc/self/cwd" : "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    return length > 0 ? target.substr(0, static_cast<std::size_t>(length)) : std::string();
}

bool IsTheFailingName(int at, const char* name)
{
    const char* failing = std::getenv("FAILING_LOOK_AT");
    if (!failing || !*failing || !name)
        return false;
    const std::string path = name[0] == '/' ? std::string(name) : FolderOf(at) + "/" + name;
    const std::string_view wanted = failing;
    return path == wanted || (path.size() > wanted.size() && path.ends_with(wanted) &&
                              (wanted.front() == '/' || path[path.size() - wanted.size() - 1] == '/'));
}

// Counts a look at the failing name, and tells whether it is to fail.
bool Fails(int at, const char* name)
{
    if (!IsTheFailingName(at, name))
        return false;
    const int look = looks++;
    const int after = Setting("FAILING_LOOK_AFTER", 0);
    return look >= after && look < after + Setting("FAILING_LOOK_COUNT", 1);
}

template <class Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fstatat(int at, const char* name, struct stat* facts, int flags)
{
    static const auto next = Next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    if (Fails(at, name))
    {
        errno = EMFILE;
        return -1;
    }
    return next(at, name, facts, flags);
}

extern "C" int fstatat64(int at, const char* name, struct stat64* facts, int flags)
{
    static const auto next = Next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    if (Fails(at, name))
    {
        errno = EMFILE;
        return -1;
    }
    return next(at, name, facts, flags);
}

extern "C" int openat(int at, const char* name, int flags, ...)
{
    static const auto next = Next<int (*)(int, const char*, int, ...)>("openat");
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
    {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (Setting("FAILING_LOOK_OPENS", 0) == 1 && Fails(at, name))
    {
        errno = EMFILE;
        return -1;
    }
    return next(at, name, flags, mode);
}
