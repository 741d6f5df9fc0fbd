#include "platform/desktop/DataFolderLock.h"

#include "platform/desktop/StartError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace Platform
{
namespace
{

using Engine::Path;

// Only a plain file can hold the lock; anything else is cleared away as for any file that is written. Only the copy
// that holds the data folder does this, so what it looked at is still there when it clears it.
void ClearWayForLock(const Path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (const fs::file_type type = fs::symlink_status(file, error).type();
        type == fs::file_type::regular || type == fs::file_type::not_found)
        return;
    try
    {
        Engine::DiskFileSystem().ClearWayFor(file);
    }
    catch (const Engine::FileError&)
    {
        // Opening the lock file then says what is in the way.
    }
}

StartError AnotherCopy(const Path& folder)
{
    return StartError("another copy is already running on the data folder " + folder.string());
}

// The call that failed, named as the user would: "open", "lock".
StartError Cannot(std::string_view what, const Path& path, int problem)
{
    return StartError(fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(problem)));
}

} // namespace

DataFolderLock::~DataFolderLock()
{
    for (const int descriptor : {_file, _folder})
        if (descriptor >= 0)
            ::close(descriptor);
}

std::unique_ptr<DataFolderLock> DataFolderLock::Claim(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));

    // The folder is held before anything in it is touched. A file system that cannot lock a folder still has the
    // lock file.
    auto lock = std::make_unique<DataFolderLock>();
    lock->_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock->_folder < 0)
        throw Cannot("open the data folder", folder, errno);
    if (::flock(lock->_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw AnotherCopy(folder);

    const Path file = folder / "lock";
    ClearWayForLock(file);
    lock->_file = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lock->_file < 0)
        throw Cannot("open the lock file", file, errno);
    struct stat facts = {};
    if (::fstat(lock->_file, &facts) != 0 || !S_ISREG(facts.st_mode))
        throw StartError("the lock file " + file.string() + " is not a plain file");
    if (::flock(lock->_file, LOCK_EX | LOCK_NB) != 0)
        throw errno == EWOULDBLOCK ? AnotherCopy(folder) : Cannot("lock the file", file, errno);

    // The process id is only for a reader. A file that has other names as well, hard links elsewhere, may be one that
    // matters, and is left as it is.
    const std::string holder = std::to_string(::getpid()) + '\n';
    if (facts.st_nlink == 1 && ::ftruncate(lock->_file, 0) == 0)
        static_cast<void>(::write(lock->_file, holder.data(), holder.size()));
    return lock;
}

} // namespace Platform
