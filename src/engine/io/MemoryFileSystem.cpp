/*
 * Keeps files in a map in memory and fails on demand as a full disk, a transient error or a power
 * cut would. BeginOperation numbers the operations that change files, decides whether each fails,
 * and copies the map at a chosen one for Reboot to restore. Looks, reads and listings take no
 * number and fail by counts of their own.
 */
#include "engine/io/MemoryFileSystem.h"

namespace Engine
{
namespace
{

constexpr std::string_view DiskFull = "No space left on device";
constexpr std::string_view NoSuchFile = "No such file";
constexpr std::string_view AccessDenied = "Permission denied";
constexpr std::string_view TooManyOpenFiles = "Too many open files";

// Throws as a system out of descriptors while failures of the name are due, counting one off.
void FailIfDue(std::map<Path, int>& failing, const Path& name)
{
    // A spent entry stays at 0 and does nothing. With a count of 2, two looks throw and the third
    // succeeds.
    if (const auto due = failing.find(name); due != failing.end() && due->second > 0)
    {
        --due->second;
        throw TransientFileError(TooManyOpenFiles, name);
    }
}

} // namespace

bool MemoryFileSystem::Exists(const Path& file) const
{
    const std::scoped_lock lock(_mutex);
    FailIfDue(_failingLooks, file);
    return _files.contains(file);
}

Bytes MemoryFileSystem::Read(const Path& file) const
{
    const std::scoped_lock lock(_mutex);
    const auto found = _files.find(file);
    if (found == _files.end())
        throw FileError(NoSuchFile, file);
    if (found->second.failingReads > 0)
    {
        --found->second.failingReads;
        throw TransientFileError(TooManyOpenFiles, file);
    }
    if (!found->second.readable)
        throw FileError(AccessDenied, file);
    if (found->second.content.size() > StoredFileLimit)
        throw TooLongFileError(file);
    return found->second.content;
}

std::vector<Path> MemoryFileSystem::List(const Path& folder) const
{
    const std::scoped_lock lock(_mutex);
    FailIfDue(_failingListings, folder);
    std::vector<Path> files;
    for (const auto& [path, file] : _files)
        if (path.parent_path() == folder)
        {
            // An entry that cannot be looked at fails the whole listing, as leaving it out would
            // make it seem missing.
            FailIfDue(_failingLooks, path);
            files.push_back(path);
        }
    return files;
}

void MemoryFileSystem::WriteWithinLimit(const Path& file, std::string_view content)
{
    AddTo(file, content, true);
}

void MemoryFileSystem::Append(const Path& file, std::string_view content)
{
    AddTo(file, content, false);
}

void MemoryFileSystem::Sync(const Path& file)
{
    const std::scoped_lock lock(_mutex);
    if (!BeginOperation())
        throw FileError(DiskFull, file);
    Existing(file).synced = true;
}

void MemoryFileSystem::Rename(const Path& from, const Path& to)
{
    const std::scoped_lock lock(_mutex);
    RenameLocked(from, to);
}

void MemoryFileSystem::RenameLocked(const Path& from, const Path& to)
{
    if (!BeginOperation())
        throw FileError(DiskFull, from);
    // The whole record moves, so an unsynced file stays unsynced under its new name. Taking it out
    // before the erase also keeps a file renamed to itself.
    File moved = std::move(Existing(from));
    _files.erase(from);
    _files[to] = std::move(moved);
    // BeginOperation has already advanced the counter, hence the 1 taken off. The renaming stands
    // despite the throw.
    if (_operations - 1 == _unsyncedAt)
        throw UnsyncedRenameError("It has its new name, but its folder cannot be synced: Input/output error", to);
}

bool MemoryFileSystem::RenameToFreeName(const Path& from, const Path& to)
{
    const std::scoped_lock lock(_mutex);
    // Checked under the lock that also covers the renaming, so nothing takes the name in between.
    // A taken name uses up no operation number.
    if (_files.contains(to))
        return false;
    RenameLocked(from, to);
    return true;
}

void MemoryFileSystem::Remove(const Path& file)
{
    const std::scoped_lock lock(_mutex);
    if (!BeginOperation())
        throw FileError(DiskFull, file);
    _files.erase(file);
}

void MemoryFileSystem::FailAt(int operation, int count)
{
    _failFrom = operation;
    _failCount = count;
}

void MemoryFileSystem::SetReadable(const Path& file, bool readable)
{
    const std::scoped_lock lock(_mutex);
    Existing(file).readable = readable;
}

void MemoryFileSystem::FailReadsOf(const Path& file, int count)
{
    const std::scoped_lock lock(_mutex);
    // The count belongs to the file's record: a rename carries it along, and a missing file throws
    // here.
    Existing(file).failingReads = count;
}

void MemoryFileSystem::FailListingsOf(const Path& folder, int count)
{
    const std::scoped_lock lock(_mutex);
    _failingListings[folder] = count;
}

void MemoryFileSystem::FailLooksAt(const Path& name, int count)
{
    const std::scoped_lock lock(_mutex);
    _failingLooks[name] = count;
}

void MemoryFileSystem::Reboot()
{
    const std::scoped_lock lock(_mutex);
    if (_atPowerCut)
        _files = *std::exchange(_atPowerCut, std::nullopt);
    // An unsynced file loses half of its whole content, not just the latest addition: 5 bytes
    // become 2. What survives counts as synced, so another Reboot does not halve it again.
    for (auto& [path, file] : _files)
        if (!std::exchange(file.synced, true))
            file.content.resize(file.content.size() / 2);
    _cutAt = -1;
    _unsyncedAt = -1;
    _failCount = 0;
}

bool MemoryFileSystem::BeginOperation()
{
    const int operation = _operations++;
    // Copied before the operation takes effect, so its own change is lost at Reboot.
    if (operation == _cutAt)
        _atPowerCut = _files;
    // With _failFrom 3 and _failCount 2, operations 3 and 4 fail, and 5 succeeds as 5 - 3 reaches
    // 2.
    return operation < _failFrom || operation - _failFrom >= _failCount;
}

MemoryFileSystem::File& MemoryFileSystem::Existing(const Path& file)
{
    const auto found = _files.find(file);
    if (found == _files.end())
        throw FileError(NoSuchFile, file);
    return found->second;
}

void MemoryFileSystem::AddTo(const Path& path, std::string_view content, bool truncate)
{
    const std::scoped_lock lock(_mutex);
    const bool succeeds = BeginOperation();
    File& file = _files[path];
    if (truncate)
        file = {};
    // A failing write still leaves its first half, "ab" of "abcde", and when truncating the old
    // content is already gone.
    file.content += succeeds ? content : content.substr(0, content.size() / 2);
    file.synced = false;
    if (!succeeds)
        throw FileError(DiskFull, path);
}

} // namespace Engine
