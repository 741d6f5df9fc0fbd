#include "platform/desktop/DataFolderLock.h"

#include "engine/core/Logger.h"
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
#include <utility>

namespace Platform
{
namespace
{

using Engine::Path;

// Only a plain file can hold the lock; anything else is cleared away as for any file that is written, in the folder
// open and only while it has the folder's name, whatever has the name a moment later. Where the data folder can be
// locked, only the copy that holds it does this, so what it looked at is still there when it clears it. Where it
// cannot, two copies that start at the same moment may both clear the way, and the file's lock alone decides which of
// them runs.
void ClearWayForLock(const Path& folder, Engine::IFolderHold& opened, int descriptor)
{
    if (struct stat facts = {};
        ::fstatat(descriptor, "lock", &facts, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(facts.st_mode))
        return;
    try
    {
        Engine::DiskFileSystem inFolder(folder);
        inFolder.KeepFolderHeldBy(opened);
        inFolder.ClearWayFor(folder / "lock");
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

// The folder of that name, opened as the flags say. Throws StartError.
Engine::Descriptor OpenFolder(const Path& folder, int flags)
{
    Engine::Descriptor opened(::open(folder.c_str(), flags | O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0)
        throw Cannot("open the data folder", folder, errno);
    return opened;
}

} // namespace

DataFolderLock::DataFolderLock(Path folder, Engine::Descriptor opened)
    : _path(std::move(folder)), _folder(std::move(opened))
{
}

bool DataFolderLock::HoldsWhatHasTheName()
{
    const std::scoped_lock lock(_mutex);
    return _folder.Get() >= 0 && Engine::IsSameFile(_path, _folder.Get());
}

Engine::Descriptor DataFolderLock::OpenFolderHeld()
{
    const std::scoped_lock lock(_mutex);
    if (_folder.Get() < 0)
    {
        errno = EBADF;
        return Engine::Descriptor();
    }
    return Engine::Descriptor(::fcntl(_folder.Get(), F_DUPFD_CLOEXEC, 0));
}

bool DataFolderLock::HoldAgain()
{
    const std::scoped_lock lock(_mutex);
    try
    {
        std::unique_ptr<DataFolderLock> renewed = ClaimMade(_path);
        _folder = std::move(renewed->_folder);
        _file = std::move(renewed->_file);
        return true;
    }
    catch (const StartError& error)
    {
        Engine::Log().Write(Engine::LogLevel::Warning,
                            std::string("The data folder has been made again, but is not held: ") + error.what());
        return false;
    }
}

std::unique_ptr<DataFolderLock> DataFolderLock::Claim(const Path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    return ClaimOpened(folder, OpenFolder(folder, 0));
}

std::unique_ptr<DataFolderLock> DataFolderLock::ClaimOpened(const Path& folder, Engine::Descriptor opened)
{
    auto lock = std::make_unique<DataFolderLock>(folder, std::move(opened));
    lock->LockFolder();
    ClearWayForLock(folder, *lock, lock->_folder.Get());
    lock->LockFile();
    return lock;
}

// Between the making and the opening, the name may have been given to a link or to another folder, which may hold
// another player's game. The one made holds nothing yet: not even the lock file, which only this copy makes in it.
std::unique_ptr<DataFolderLock> DataFolderLock::ClaimMade(const Path& folder)
{
    auto lock = std::make_unique<DataFolderLock>(folder, OpenFolder(folder, O_NOFOLLOW));
    lock->LockFolder();
    if (!Engine::IsEmptyFolder(lock->_folder.Get()))
        throw StartError("the data folder " + folder.string() + " has been replaced since it was made");
    lock->LockFile();
    return lock;
}

// The folder is held before anything in it is touched. A file system that cannot lock a folder still has the lock file.
void DataFolderLock::LockFolder()
{
    if (::flock(_folder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw AnotherCopy(_path);
}

void DataFolderLock::LockFile()
{
    const Path file = _path / "lock";
    _file = Engine::Descriptor(::openat(_folder.Get(), "lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (_file.Get() < 0)
        throw Cannot("open the lock file", file, errno);
    struct stat facts = {};
    if (::fstat(_file.Get(), &facts) != 0 || !S_ISREG(facts.st_mode))
        throw StartError("the lock file " + file.string() + " is not a plain file");
    if (::flock(_file.Get(), LOCK_EX | LOCK_NB) != 0)
        throw errno == EWOULDBLOCK ? AnotherCopy(_path) : Cannot("lock the file", file, errno);

    // The process id is only for a reader. A file that has other names as well, hard links elsewhere, may be one that
    // matters, and is left as it is.
    const std::string holder = std::to_string(::getpid()) + '\n';
    if (facts.st_nlink == 1 && ::ftruncate(_file.Get(), 0) == 0)
        static_cast<void>(::write(_file.Get(), holder.data(), holder.size()));
}

} // namespace Platform
