#include "engine/io/FileSystem.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"
#include "engine/core/Logger.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace Engine
{
namespace
{

void Check(const std::error_code& error, const Path& path)
{
    if (error)
        throw FileError(error.message(), path);
}

void CheckErrno(bool succeeded, const Path& path)
{
    if (!succeeded)
        Check(std::error_code(errno, std::generic_category()), path);
}

// Only these say something of the file: that it is missing, may not be read or is no plain file. Anything else, such
// as too many open files, too little memory or a failing device, may befall a file that is whole.
bool SaysSomethingOfTheFile(int problem)
{
    constexpr std::array Telling{ENOENT, EACCES, EPERM, ELOOP, ENXIO, ENODEV, EISDIR, ENOTDIR, ENAMETOOLONG, EOVERFLOW};
    return std::ranges::find(Telling, problem) != Telling.end();
}

void CheckRead(bool succeeded, const Path& file)
{
    if (succeeded)
        return;
    const std::error_code error(errno, std::generic_category());
    if (SaysSomethingOfTheFile(error.value()))
        throw FileError(error.message(), file);
    throw TransientFileError(error.message(), file);
}

// Closes the descriptor when it goes, keeping the errno of what failed before.
class Descriptor
{
public:
    explicit Descriptor(int handle) : _handle(handle) {}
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

// Opening a FIFO for reading waits for a writer unless it is told not to wait; whatever is not a plain file is
// refused once it is open, before anything is read from it.
Descriptor OpenPlainFile(const Path& file, int flags)
{
    Descriptor descriptor(::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
    CheckRead(descriptor.Get() >= 0, file);
    struct stat facts = {};
    CheckRead(::fstat(descriptor.Get(), &facts) == 0, file);
    if (!S_ISREG(facts.st_mode))
        throw FileError("Not a plain file", file);
    return descriptor;
}

std::error_code TryToWriteAll(int handle, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = ::write(handle, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return {errno, std::generic_category()};
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

void WriteAll(int handle, std::string_view content, const Path& file)
{
    if (const std::error_code error = TryToWriteAll(handle, content);
        error == std::errc::resource_unavailable_try_again)
        throw FileError("It is not being read fast enough", file);
    else
        Check(error, file);
}

Descriptor OpenForAppending(const Path& file)
{
    Descriptor descriptor(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (descriptor.Get() < 0 && errno == ENXIO)
        throw FileError("Nothing reads from it", file);
    CheckErrno(descriptor.Get() >= 0, file);
    return descriptor;
}

void CreateFoldersFollowingLinksOf(const Path& file)
{
    std::error_code error;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), error);
    Check(error, file);
}

// A rename lasts through a power cut only once the folder that holds it has reached the disk. Some file systems cannot
// sync a folder, and say so; theirs is as durable as it gets.
std::error_code SyncFolder(const Path& folder)
{
    const Descriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Get() < 0 || (::fsync(handle.Get()) != 0 && errno != EINVAL))
        return {errno, std::generic_category()};
    return {};
}

} // namespace

void IFileSystem::Move(const Path& from, const Path& to)
{
    try
    {
        Rename(from, to);
    }
    catch (const UnsyncedRenameError& error)
    {
        // It has its new name all the same, and a later renaming in the folder may take that to the disk.
        if (!_toldOfUnsyncedFolder.exchange(true))
            Log().Write(LogLevel::Warning, fmt::format("What is saved may not last a power cut: {}", error.what()));
    }
}

void IFileSystem::Replace(const Path& file, std::string_view content)
{
    const Path draft = Path(file).concat(".new");
    try
    {
        Write(draft, content);
        Sync(draft);
        Move(draft, file);
    }
    catch (const FileError&)
    {
        // A disk that refuses this too is left with a draft that the next Replace makes anew.
        try
        {
            Remove(draft);
        }
        catch (const FileError&)
        {
        }
        throw;
    }
}

Path IFileSystem::SetAside(const Path& name)
{
    for (int number = 1;; ++number)
        if (Path aside = name.parent_path() /
                         fmt::format("{}.aside-{}{}", name.stem().string(), number, name.extension().string());
            !IsTaken(aside))
        {
            Move(name, aside);
            return aside;
        }
}

DiskFileSystem::DiskFileSystem(const Path& keptFolder) : _keptFolder(keptFolder.lexically_normal())
{
    if (!_keptFolder.has_filename())
        _keptFolder = _keptFolder.parent_path();
}

DiskFileSystem::~DiskFileSystem()
{
    for (const auto& [file, descriptor] : _unsynced)
        ::close(descriptor);
    for (const auto& [file, descriptor] : _fifos)
        ::close(descriptor);
}

// What is in a folder that is not held is none of this app's: the app's own files have gone with its folder, and are
// written again, or refused, as when the folder has gone. Nothing is read from it either.
bool DiskFileSystem::Exists(const Path& file) const
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && !IsInFolderNotHeld(file);
}

bool DiskFileSystem::IsTaken(const Path& name) const
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(name, error)) && !IsInFolderNotHeld(name);
}

Bytes DiskFileSystem::Read(const Path& file) const
{
    Bytes content = Read(file, StoredFileLimit);
    if (content.size() > StoredFileLimit)
        throw TooLongFileError(file);
    return content;
}

// A file of the kernel's, such as /proc/self/pagemap, says that it is empty and goes on without end. Some of them take
// only reads of whole records, so the buffer is always offered whole. It is not on the stack, which may be small.
Bytes DiskFileSystem::Read(const Path& file, std::size_t limit) const
{
    CheckHeld(file);
    const Descriptor descriptor = OpenPlainFile(file, O_RDONLY);
    const std::size_t most = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
    Bytes content;
    std::vector<char> buffer;
    try
    {
        buffer.resize(64 * 1024);
        while (content.size() < most)
        {
            const ssize_t count = ::read(descriptor.Get(), buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR)
                continue;
            CheckRead(count >= 0, file);
            if (count == 0)
                break;
            content.append(buffer.data(), std::min(static_cast<std::size_t>(count), most - content.size()));
        }
    }
    catch (const std::bad_alloc&)
    {
        throw TransientFileError("Out of memory", file);
    }
    return content;
}

std::vector<Path> DiskFileSystem::List(const Path& folder) const
{
    std::vector<Path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (Exists(entry.path()))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

// Removing the name first and then creating the file exclusively leaves no moment in which a link of that name could be
// followed.
void DiskFileSystem::Write(const Path& file, std::string_view content)
{
    if (content.size() > StoredFileLimit)
        throw TooLongFileError(file);
    MakeOwnFoldersOf(file);
    ClearWayFor(file);
    Descriptor descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    CheckErrno(descriptor.Get() >= 0, file);
    WriteAll(descriptor.Get(), content, file);
    const std::scoped_lock lock(_mutex);
    Hold(file, descriptor.Release());
}

// A FIFO that nobody reads cannot even be opened without waiting, and is refused instead.
void DiskFileSystem::Append(const Path& file, std::string_view content)
{
    if (TryToAppendToHeldFifo(file, content))
        return;
    MakeOwnFoldersOf(file);
    Descriptor descriptor = OpenForAppending(file);
    WriteAll(descriptor.Get(), content, file);
    struct stat facts = {};
    if (::fstat(descriptor.Get(), &facts) == 0 && S_ISFIFO(facts.st_mode))
    {
        const std::scoped_lock lock(_mutex);
        if (!_fifos.emplace(file, descriptor.Get()).second)
            return;
        descriptor.Release();
    }
}

// Through the descriptor that wrote the file, whatever has its name by now.
void DiskFileSystem::Sync(const Path& file)
{
    Descriptor descriptor(-1);
    {
        const std::scoped_lock lock(_mutex);
        descriptor = Descriptor(TakeHeld(file));
    }
    if (descriptor.Get() < 0)
        descriptor = OpenPlainFile(file, O_RDONLY);
    CheckErrno(::fsync(descriptor.Get()) == 0, file);
}

void DiskFileSystem::Rename(const Path& from, const Path& to)
{
    CheckHeld(from);
    CheckHeld(to);
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(to, error)))
        ClearWayFor(to);
    std::filesystem::rename(from, to, error);
    Check(error, from);
    {
        const std::scoped_lock lock(_mutex);
        if (const int held = TakeHeld(from); held >= 0)
            Hold(to, held);
        else
            Forget(to);
    }
    if (const std::error_code problem = SyncFolder(to.parent_path()))
        throw UnsyncedRenameError("It has its new name, but its folder cannot be synced: " + problem.message(), to);
}

void DiskFileSystem::Remove(const Path& file)
{
    CheckHeld(file);
    std::error_code error;
    std::filesystem::remove(file, error);
    Check(error, file);
    const std::scoped_lock lock(_mutex);
    Forget(file);
}

void DiskFileSystem::MakeOwnFolder(const Path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_directory(status))
        return;
    if (fs::is_symlink(status))
        Remove(folder);
    else if (fs::exists(status))
        SetAside(folder);
    fs::create_directories(folder, error);
    Check(error, folder);
}

// A folder that holds anything may hold something of the player's.
void DiskFileSystem::ClearWayFor(const Path& file)
{
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error)) &&
        !std::filesystem::is_empty(file, error))
        SetAside(file);
    else
        Remove(file);
}

void DiskFileSystem::MakeOwnFoldersOf(const Path& file)
{
    if (!IsInKeptFolder(file))
        return CreateFoldersFollowingLinksOf(file);
    MakeKeptFolderAgainIfGone(file);
    Path folder = _keptFolder;
    for (const Path& part : file.parent_path().lexically_normal().lexically_relative(_keptFolder))
        if (part != ".")
            MakeOwnFolder(folder /= part);
}

// The player or a cleaning tool may remove the kept folder while the app runs, and what the app still holds is then
// all that is left of it. Only a folder that this disk has made itself is taken again: one that has been made or
// linked in its place by then may be another copy's, or hold what is not the app's. A file in its place is kept
// whole, as one in place of any folder is.
void DiskFileSystem::MakeKeptFolderAgainIfGone(const Path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (const fs::file_status status = fs::symlink_status(_keptFolder, error);
        fs::exists(status) && !fs::is_directory(status) && !fs::is_symlink(status))
        SetAside(_keptFolder);
    if (_keptFolder.has_parent_path())
        fs::create_directories(_keptFolder.parent_path(), error);
    Check(error, _keptFolder);
    // Whatever has the name by the time the folder is made, whether it was there before or came in the meantime, is
    // written into only when it is the folder held.
    if (::mkdir(_keptFolder.c_str(), 0777) != 0)
    {
        if (errno == EEXIST)
            return CheckHeld(file);
        CheckErrno(false, _keptFolder);
    }
    if (_hold && !_hold->HoldAgain())
        throw FileError("The data folder has been made again, but cannot be held", file);
}

bool DiskFileSystem::IsInKeptFolder(const Path& file) const
{
    const Path relative = file.parent_path().lexically_normal().lexically_relative(_keptFolder);
    return !_keptFolder.empty() && !relative.empty() && *relative.begin() != "..";
}

// A kept folder that has gone is no other's, and is made again by the next write.
bool DiskFileSystem::IsInFolderNotHeld(const Path& file) const
{
    std::error_code error;
    return _hold && IsInKeptFolder(file) &&
           std::filesystem::exists(std::filesystem::symlink_status(_keptFolder, error)) &&
           !_hold->HoldsWhatHasTheName();
}

void DiskFileSystem::CheckHeld(const Path& file) const
{
    if (IsInFolderNotHeld(file))
        throw FileError("Another folder has taken the name of the data folder", file);
}

// The reader of a FIFO sees its end as soon as no writer holds it open, so a FIFO that has been appended to is held
// open until its reader goes away.
bool DiskFileSystem::TryToAppendToHeldFifo(const Path& file, std::string_view content)
{
    const std::scoped_lock lock(_mutex);
    const auto held = _fifos.find(file);
    if (held == _fifos.end())
        return false;
    const bool same = IsSameFile(file, held->second);
    if (const std::error_code error = same ? TryToWriteAll(held->second, content) : std::error_code();
        same && error != std::errc::broken_pipe)
    {
        if (error == std::errc::resource_unavailable_try_again)
            throw FileError("It is not being read fast enough", file);
        Check(error, file);
        return true;
    }
    ::close(held->second);
    _fifos.erase(held);
    return false;
}

// A file that nothing syncs, such as a copy for a reader, would keep its descriptor for the rest of the run. Once
// let go, a file is synced through its name.
void DiskFileSystem::Hold(const Path& file, int descriptor)
{
    constexpr std::size_t MostHeld = 16;
    Forget(file);
    if (_unsynced.size() >= MostHeld)
    {
        ::close(_unsynced.front().second);
        _unsynced.erase(_unsynced.begin());
    }
    _unsynced.emplace_back(file, descriptor);
}

int DiskFileSystem::TakeHeld(const Path& file)
{
    const auto held = std::ranges::find(_unsynced, file, &std::pair<Path, int>::first);
    if (held == _unsynced.end())
        return -1;
    const int descriptor = held->second;
    _unsynced.erase(held);
    return descriptor;
}

void DiskFileSystem::Forget(const Path& file)
{
    if (const int descriptor = TakeHeld(file); descriptor >= 0)
        ::close(descriptor);
}

AppendedFile::AppendedFile(const Path& file) : _path(file), _descriptor(OpenForAppending(file).Release()) {}

AppendedFile::AppendedFile(AppendedFile&& other) noexcept
    : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1))
{
}

AppendedFile& AppendedFile::operator=(AppendedFile&& other) noexcept
{
    const Descriptor old(std::exchange(_descriptor, std::exchange(other._descriptor, -1)));
    _path = std::move(other._path);
    return *this;
}

AppendedFile::~AppendedFile()
{
    const Descriptor old(_descriptor);
}

void AppendedFile::Append(std::string_view content)
{
    WriteAll(_descriptor, content, _path);
}

bool IsSameFile(const Path& name, int descriptor)
{
    struct stat named = {}, open = {};
    return ::stat(name.c_str(), &named) == 0 && ::fstat(descriptor, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

IFileSystem& Files()
{
    return Runtime::Current().GetFiles();
}

void AbandonRunOver(const TransientFileError& error)
{
    Runtime::Current().Abandon(fmt::format("cannot read {}: {}", error.GetPath().string(), error.Problem()));
}

const Path& DataFolder()
{
    return Runtime::Current().GetEnvironment().dataFolder;
}

const Path& CacheFolder()
{
    return Runtime::Current().GetEnvironment().cacheFolder;
}

} // namespace Engine
