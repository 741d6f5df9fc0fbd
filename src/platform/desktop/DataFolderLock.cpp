#include "platform/desktop/DataFolderLock.h"

#include "platform/desktop/StartError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Platform
{
namespace
{

using Engine::Path;

// Only a plain file can hold the lock. A link is removed, never followed, and so is anything else that is not a
// folder; a folder is removed when it is empty, and otherwise moved aside with all that it holds.
void ClearWayForLock(const Path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::regular || type == fs::file_type::not_found || fs::remove(file, error))
        return;
    for (int number = 1;; ++number)
        if (const Path aside = Path(file).concat(fmt::format(".aside-{}", number));
            !fs::exists(fs::symlink_status(aside, error)))
            return fs::rename(file, aside, error);
}

} // namespace

DataFolderLock::~DataFolderLock()
{
    ::close(_descriptor);
}

std::unique_ptr<DataFolderLock> DataFolderLock::Claim(const Path& folder)
{
    const auto cannotWrite = [&] { return StartError("cannot write to the data folder " + folder.string()); };
    const Path file = folder / "lock";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw cannotWrite();
    ClearWayForLock(file);

    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw cannotWrite();
    auto lock = std::make_unique<DataFolderLock>(descriptor);
    struct stat facts = {};
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))
        throw cannotWrite();
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        throw errno == EWOULDBLOCK ? StartError("another copy is already running on the data folder " + folder.string())
                                   : cannotWrite();

    // The process id is only for a reader. A file with other names may be one that matters, and is left as it is.
    const std::string holder = std::to_string(::getpid()) + '\n';
    if (facts.st_nlink == 1 && ::ftruncate(descriptor, 0) == 0)
        static_cast<void>(::write(descriptor, holder.data(), holder.size()));
    return lock;
}

} // namespace Platform
