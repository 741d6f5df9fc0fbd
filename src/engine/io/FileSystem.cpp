#include "engine/io/FileSystem.h"

#include "engine/Runtime.h"
#include "engine/core/Failure.h"
#include "engine/core/Logger.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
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

// A look has three answers: what has the name, nothing (it is missing, or a folder on its way is, or is no folder), or
// a failure that says nothing of the name, thrown, since the name may well be taken. A look refused for a reason that
// does say something of the name, such as access denied, finds nothing that the app may use.
bool LookAt(int at, const char* name, int flags, struct stat& facts, const Path& path)
{
    if (::fstatat(at, name, &facts, flags) == 0)
        return true;
    if (SaysSomethingOfTheFile(errno))
        return false;
    throw TransientFileError(std::error_code(errno, std::generic_category()).message(), path);
}

// What SetAside puts between a name's stem and the number that it gives.
constexpr std::string_view SetAsideMark = ".aside-";

/// Nothing of the app's has the name: the file is missing, or a folder on its way is, or is no folder of its own.
class MissingFileError : public FileError
{
public:
    explicit MissingFileError(const Path& file) : FileError(std::strerror(ENOENT), file) {}
};

// Opening a FIFO for reading waits for a writer unless it is told not to wait; whatever is not a plain file is
// refused once it is open, before anything is read from it. Where no link is followed, one at the name is refused as
// what it is.
Descriptor OpenPlainFile(int at, const std::string& name, int flags, const Path& file)
{
    Descriptor descriptor(::openat(at, name.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.Get() < 0 && errno == ELOOP && (flags & O_NOFOLLOW) != 0)
        throw FileError("It is a link, which is never followed", file);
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

Descriptor OpenForAppending(int at, const std::string& name, int flags, const Path& file)
{
    Descriptor descriptor(
        ::openat(at, name.c_str(), flags | O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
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
std::error_code SyncFolder(int folder)
{
    if (folder < 0 || (::fsync(folder) != 0 && errno != EINVAL))
        return {errno, std::generic_category()};
    return {};
}

std::error_code SyncFolder(const Path& folder)
{
    const Descriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return SyncFolder(handle.Get());
}

// A link or a file in place of a folder of the app's leads out of it, so nothing of the app's is below it.
Descriptor OpenOwnFolder(int parent, const std::string& name, const Path& file)
{
    Descriptor folder(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP))
        throw MissingFileError(file);
    CheckRead(folder.Get() >= 0, file);
    return folder;
}

// Whether the name in that folder, looked up as the flags say, is the file that is open as the descriptor.
bool NamesTheOpenFile(int at, const std::string& name, int flags, int descriptor)
{
    struct stat named = {}, open = {};
    return ::fstatat(at, name.c_str(), &named, flags) == 0 && ::fstat(descriptor, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

struct DirectoryCloser
{
    void operator()(DIR* entries) const { ::closedir(entries); }
};
using Directory = std::unique_ptr<DIR, DirectoryCloser>;

// The folder is read from what is open, which is then the listing's own.
Directory StartListing(Descriptor folder, const Path& path)
{
    Directory entries(::fdopendir(folder.Get()));
    CheckRead(entries != nullptr, path);
    folder.Release();
    return entries;
}

// Gives the next name in the folder other than "." and "..", or none at its end.
const char* NextName(DIR* entries, const Path& folder)
{
    while (true)
    {
        errno = 0;
        const dirent* entry = ::readdir(entries);
        CheckRead(entry != nullptr || errno == 0, folder);
        if (!entry)
            return nullptr;
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            return entry->d_name;
    }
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
        TellOfUnsyncedFolder(error);
    }
}

// It has its new name all the same, and a later renaming in the folder may take that to the disk.
void IFileSystem::TellOfUnsyncedFolder(const UnsyncedRenameError& error)
{
    if (!_toldOfUnsyncedFolder.exchange(true))
        Log().Write(LogLevel::Warning, fmt::format("What is saved may not last a power cut: {}", error.what()));
}

void IFileSystem::Write(const Path& file, std::string_view content)
{
    if (content.size() > StoredFileLimit)
        throw TooLongFileError(file);
    WriteWithinLimit(file, content);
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

// No name is looked at first: a look that fails, or a name made just after it, would let the renaming replace what
// was set aside earlier.
Path IFileSystem::SetAside(const Path& name)
{
    for (int number = 1;; ++number)
    {
        Path aside = name.parent_path() /
                     fmt::format("{}{}{}{}", name.stem().string(), SetAsideMark, number, name.extension().string());
        try
        {
            if (RenameToFreeName(name, aside))
                return aside;
        }
        catch (const UnsyncedRenameError& error)
        {
            TellOfUnsyncedFolder(error);
            return aside;
        }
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

int DiskFileSystem::Place::At() const
{
    return folder.Get() >= 0 ? folder.Get() : AT_FDCWD;
}

// What is in a folder that is not held is none of this app's, so these look in the folder held, whatever has its name:
// the app's own files are still there, or have gone with it, and are then written again. In the kept folder a link is
// no file, since none is read through.
bool DiskFileSystem::Exists(const Path& file) const
{
    return Look(file, true);
}

bool DiskFileSystem::IsTaken(const Path& name) const
{
    return Look(name, false);
}

bool DiskFileSystem::Look(const Path& name, bool plainFile) const
{
    try
    {
        const Place place = ReachToLook(name);
        struct stat facts = {};
        return LookAt(place.At(), place.name.c_str(),
                      plainFile ? place.FlagIfOwn(AT_SYMLINK_NOFOLLOW) : AT_SYMLINK_NOFOLLOW, facts, name) &&
               (!plainFile || S_ISREG(facts.st_mode));
    }
    catch (const TransientFileError&)
    {
        throw;
    }
    catch (const FileError&)
    {
        return false;
    }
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
    const Place place = Reach(file);
    const Descriptor descriptor = OpenPlainFile(place.At(), place.name, O_RDONLY | place.FlagIfOwn(O_NOFOLLOW), file);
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
    Descriptor opened;
    try
    {
        opened = OpenFolder(folder);
    }
    catch (const MissingFileError&)
    {
        return {};
    }
    const int noFollow = folder.lexically_normal() == _keptFolder || IsInKeptFolder(folder) ? AT_SYMLINK_NOFOLLOW : 0;
    const Directory entries = StartListing(std::move(opened), folder);
    std::vector<Path> files;
    while (const char* name = NextName(entries.get(), folder))
        if (struct stat facts = {};
            LookAt(::dirfd(entries.get()), name, noFollow, facts, folder / name) && S_ISREG(facts.st_mode))
            files.push_back(folder / name);
    std::ranges::sort(files);
    return files;
}

// Removing the name first and then creating the file exclusively leaves no moment in which a link of that name could be
// followed.
void DiskFileSystem::WriteWithinLimit(const Path& file, std::string_view content)
{
    const Place place = MakeWayTo(file);
    ClearWayAt(place, file);
    Descriptor descriptor(::openat(place.At(), place.name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | place.FlagIfOwn(O_NOFOLLOW), 0666));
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
    const Place place = MakeWayTo(file);
    Descriptor descriptor = OpenForAppending(place.At(), place.name, place.FlagIfOwn(O_NOFOLLOW), file);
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
    Descriptor descriptor;
    {
        const std::scoped_lock lock(_mutex);
        descriptor = Descriptor(TakeHeld(file));
    }
    if (descriptor.Get() < 0)
    {
        const Place place = Reach(file);
        descriptor = OpenPlainFile(place.At(), place.name, O_RDONLY | place.FlagIfOwn(O_NOFOLLOW), file);
    }
    CheckErrno(::fsync(descriptor.Get()) == 0, file);
}

void DiskFileSystem::Rename(const Path& from, const Path& to)
{
    const Place source = Reach(from), target = Reach(to);
    if (struct stat facts = {};
        ::fstatat(target.At(), target.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(facts.st_mode))
        ClearWayAt(target, to);
    CheckErrno(::renameat(source.At(), source.name.c_str(), target.At(), target.name.c_str()) == 0, from);
    Renamed(from, to, target);
}

// A file system that cannot refuse to replace a name, as some network and FUSE ones cannot, is asked just before.
bool DiskFileSystem::RenameToFreeName(const Path& from, const Path& to)
{
    const Place source = Reach(from), target = Reach(to);
    if (::renameat2(source.At(), source.name.c_str(), target.At(), target.name.c_str(), RENAME_NOREPLACE) != 0)
    {
        if (errno == EEXIST)
            return false;
        CheckErrno(errno == EINVAL || errno == ENOSYS, from);
        if (struct stat facts = {}; LookAt(target.At(), target.name.c_str(), AT_SYMLINK_NOFOLLOW, facts, to))
            return false;
        CheckErrno(::renameat(source.At(), source.name.c_str(), target.At(), target.name.c_str()) == 0, from);
    }
    Renamed(from, to, target);
    return true;
}

void DiskFileSystem::Renamed(const Path& from, const Path& to, const Place& target)
{
    {
        const std::scoped_lock lock(_mutex);
        if (const int held = TakeHeld(from); held >= 0)
            Hold(to, held);
        else
            Forget(to);
    }
    if (const std::error_code problem = target.own ? SyncFolder(target.At()) : SyncFolder(to.parent_path()))
        throw UnsyncedRenameError("It has its new name, but its folder cannot be synced: " + problem.message(), to);
}

void DiskFileSystem::Remove(const Path& file)
{
    try
    {
        const Place place = Reach(file);
        const char* name = place.name.c_str();
        CheckErrno(::unlinkat(place.At(), name, 0) == 0 || errno == ENOENT ||
                       ((errno == EISDIR || errno == EPERM) && ::unlinkat(place.At(), name, AT_REMOVEDIR) == 0),
                   file);
    }
    catch (const MissingFileError&)
    {
    }
    const std::scoped_lock lock(_mutex);
    Forget(file);
}

void DiskFileSystem::ClearWayFor(const Path& file)
{
    try
    {
        ClearWayAt(Reach(file), file);
    }
    catch (const MissingFileError&)
    {
    }
}

// A folder that holds anything may hold something of the player's.
void DiskFileSystem::ClearWayAt(const Place& place, const Path& file)
{
    struct stat facts = {};
    if (::fstatat(place.At(), place.name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return CheckErrno(errno == ENOENT, file);
    if (S_ISDIR(facts.st_mode))
    {
        const Descriptor folder(
            ::openat(place.At(), place.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (folder.Get() < 0 || !IsEmptyFolder(folder.Get()))
        {
            SetAside(file);
            return;
        }
    }
    Remove(file);
}

DiskFileSystem::Place DiskFileSystem::Reach(const Path& file) const
{
    if (!IsInKeptFolder(file))
        return {Descriptor(), file.string(), false};
    return ReachBelow(OpenKeptFolder(file), file);
}

// While another folder has the name for a moment, the player's files are still where they were, and a question of
// them is never refused: a save would otherwise look missing, and be written again into the folder that is not held,
// which refuses it and leaves it owed after the name has come back.
DiskFileSystem::Place DiskFileSystem::ReachToLook(const Path& file) const
{
    if (!IsInKeptFolder(file) || !_hold)
        return Reach(file);
    Descriptor folder = _hold->OpenFolderHeld();
    if (folder.Get() < 0 && (errno == ENOENT || errno == ENOTDIR))
        throw MissingFileError(file);
    CheckRead(folder.Get() >= 0, file);
    return ReachBelow(std::move(folder), file);
}

DiskFileSystem::Place DiskFileSystem::ReachBelow(Descriptor folder, const Path& file) const
{
    for (const Path& part : file.parent_path().lexically_normal().lexically_relative(_keptFolder))
        if (part != ".")
            folder = OpenOwnFolder(folder.Get(), part.string(), file);
    return {std::move(folder), file.filename().string(), true};
}

DiskFileSystem::Place DiskFileSystem::MakeWayTo(const Path& file)
{
    if (!IsInKeptFolder(file))
    {
        CreateFoldersFollowingLinksOf(file);
        return {Descriptor(), file.string(), false};
    }
    MakeKeptFolderAgainIfGone(file);
    Descriptor folder = OpenKeptFolder(file);
    Path path = _keptFolder;
    for (const Path& part : file.parent_path().lexically_normal().lexically_relative(_keptFolder))
        if (part != ".")
            folder = MakeOwnFolder(folder.Get(), path /= part);
    return {std::move(folder), file.filename().string(), true};
}

// The name is compared with what is held first, and then only what is held is used: a name that changes hands
// afterwards leads nothing elsewhere. A kept folder that has gone is no other's, and holds nothing of the app's until
// it is made again.
Descriptor DiskFileSystem::OpenKeptFolder(const Path& file) const
{
    if (_hold && !_hold->HoldsWhatHasTheName())
    {
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(_keptFolder, error)))
            throw FolderNotHeldError(file);
        throw MissingFileError(file);
    }
    Descriptor folder(_hold ? _hold->OpenFolderHeld()
                            : Descriptor(::open(_keptFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
    if (folder.Get() < 0 && (errno == ENOENT || errno == ENOTDIR))
        throw MissingFileError(file);
    CheckRead(folder.Get() >= 0, file);
    return folder;
}

Descriptor DiskFileSystem::OpenFolder(const Path& folder) const
{
    if (!_keptFolder.empty() && folder.lexically_normal() == _keptFolder)
        return OpenKeptFolder(folder);
    const Place place = Reach(folder);
    if (place.own)
        return OpenOwnFolder(place.At(), place.name, folder);
    Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0 && errno == ENOENT)
        throw MissingFileError(folder);
    CheckRead(opened.Get() >= 0, folder);
    return opened;
}

Descriptor DiskFileSystem::MakeOwnFolder(int parent, const Path& folder)
{
    const std::string name = folder.filename().string();
    if (struct stat facts = {}; ::fstatat(parent, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0)
        CheckErrno(errno == ENOENT, folder);
    else if (S_ISLNK(facts.st_mode))
        CheckErrno(::unlinkat(parent, name.c_str(), 0) == 0 || errno == ENOENT, folder);
    else if (!S_ISDIR(facts.st_mode))
        SetAside(folder);
    CheckErrno(::mkdirat(parent, name.c_str(), 0777) == 0 || errno == EEXIST, folder);
    Descriptor made(::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    CheckErrno(made.Get() >= 0, folder);
    return made;
}

// The player or a cleaning tool may remove the kept folder while the app runs, and what the app still holds is then
// all that is left of it. Only a folder that this disk has made itself is taken again: one that has been made or
// linked in its place by then may be another copy's, or hold what is not the app's, and is refused when it is reached.
// A file in its place is kept whole, as one in place of any folder is.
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
    if (::mkdir(_keptFolder.c_str(), 0777) != 0)
        return CheckErrno(errno == EEXIST, _keptFolder);
    if (_hold && !_hold->HoldAgain())
        throw FileError("The data folder has been made again, but cannot be held", file);
    std::function<void()> madeAgain;
    {
        const std::scoped_lock lock(_mutex);
        madeAgain = _onMadeAgain;
    }
    if (madeAgain)
        madeAgain();
}

void DiskFileSystem::WhenDataFolderMadeAgain(std::function<void()> then)
{
    const std::scoped_lock lock(_mutex);
    _onMadeAgain = std::move(then);
}

bool DiskFileSystem::IsInKeptFolder(const Path& file) const
{
    const Path relative = file.parent_path().lexically_normal().lexically_relative(_keptFolder);
    return !_keptFolder.empty() && !relative.empty() && *relative.begin() != "..";
}

// The reader of a FIFO sees its end as soon as no writer holds it open, so a FIFO that has been appended to is held
// open until its reader goes away.
bool DiskFileSystem::TryToAppendToHeldFifo(const Path& file, std::string_view content)
{
    const std::scoped_lock lock(_mutex);
    const auto held = _fifos.find(file);
    if (held == _fifos.end())
        return false;
    const bool same = IsSameFileAt(file, held->second);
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

bool DiskFileSystem::IsSameFileAt(const Path& name, int descriptor) const
{
    try
    {
        const Place place = Reach(name);
        return NamesTheOpenFile(place.At(), place.name, place.FlagIfOwn(AT_SYMLINK_NOFOLLOW), descriptor);
    }
    catch (const FileError&)
    {
        return false;
    }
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

AppendedFile::AppendedFile(const Path& file) : _path(file), _descriptor(OpenForAppending(AT_FDCWD, file, 0, file)) {}

void AppendedFile::Append(std::string_view content)
{
    WriteAll(_descriptor.Get(), content, _path);
}

// A name with an extension has the mark before it, and one without, a folder's say, at its end.
bool IsSetAside(const Path& name)
{
    const auto isMark = [](const std::string& part) {
        return part.size() > SetAsideMark.size() && part.starts_with(SetAsideMark) &&
               std::ranges::all_of(part.substr(SetAsideMark.size()),
                                   [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    return isMark(name.extension().string()) || isMark(name.stem().extension().string());
}

bool IsSameFile(const Path& name, int descriptor)
{
    return NamesTheOpenFile(AT_FDCWD, name.string(), 0, descriptor);
}

// The folder is listed through a descriptor of its own, so that the caller's keeps its place.
bool IsEmptyFolder(int folder)
{
    try
    {
        const Directory listing =
            StartListing(Descriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)), ".");
        return NextName(listing.get(), ".") == nullptr;
    }
    catch (const FileError&)
    {
        return false;
    }
}

IFileSystem& Files()
{
    return Runtime::Current().GetFiles();
}

void AbandonRunOver(const TransientFileError& error)
{
    Runtime::Current().Abandon(fmt::format("cannot read {}: {}", error.GetPath().string(), error.Problem()));
}

bool IsStillThere(bool (IFileSystem::*look)(const Path&) const, const Path& file)
{
    try
    {
        return (Files().*look)(file);
    }
    catch (const TransientFileError&)
    {
        return false;
    }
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
