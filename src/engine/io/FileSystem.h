#pragma once

#include "engine/io/Descriptor.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

using Path = std::filesystem::path;
using Bytes = std::string;

class FileError : public std::runtime_error
{
public:
    FileError(std::string_view problem, const Path& path)
        : runtime_error(std::string(problem) + ": " + path.string()), _problem(problem), _path(path)
    {
    }

    const std::string& Problem() const { return _problem; }
    const Path& GetPath() const { return _path; }

private:
    std::string _problem;
    Path _path;
};

/// A renaming that has happened, though the folder that holds it could not be synced, so that a power cut may still
/// undo it.
class UnsyncedRenameError : public FileError
{
public:
    using FileError::FileError;
};

/// A read that failed for a reason that says nothing of the file itself: too many open files, too little memory, an
/// interruption or a failing device. The file may well be whole, so it is never taken for damaged, and is worth another
/// try.
class TransientFileError : public FileError
{
public:
    using FileError::FileError;
};

/// A file of the data folder while another folder has taken the folder's name: what that one holds is none of this
/// app's, and nothing is read from it or written into it. The app's own file may well be whole, so this is never taken
/// for damage, and a write is tried again later.
class FolderNotHeldError : public TransientFileError
{
public:
    explicit FolderNotHeldError(const Path& file)
        : TransientFileError("Another folder has taken the name of the data folder", file)
    {
    }
};

/// Well above whatever the app writes, so that a file that goes on without end is never read to its end. Nothing longer
/// is written either, as no read would take it.
constexpr std::size_t StoredFileLimit = 16 * 1024 * 1024;

/// A file longer than StoredFileLimit, which the app cannot have written.
class TooLongFileError : public FileError
{
public:
    explicit TooLongFileError(const Path& file)
        : FileError("It is larger than " + std::to_string(StoredFileLimit / 1024 / 1024) + " MB", file)
    {
    }
};

/// The app's only way to files. Every operation throws FileError when it fails. A look (Exists, IsTaken, and List at
/// each entry) has three answers: there, not there, or TransientFileError for a look that fails for a reason that says
/// nothing of the name, which is then never taken for missing.
class IFileSystem
{
public:
    IFileSystem() = default;
    IFileSystem(const IFileSystem&) = delete;
    IFileSystem& operator=(const IFileSystem&) = delete;
    virtual ~IFileSystem() = default;

    /// Whether a plain file has the name, or, where links are followed, a link that leads to one.
    virtual bool Exists(const Path& file) const = 0;
    /// Whether anything at all has the name: a file, a folder, a link (also one that leads nowhere), a FIFO.
    virtual bool IsTaken(const Path& name) const = 0;
    /// Only a plain file is read. Anything else is refused at once, and nothing waits for a writer or a device; in the
    /// data folder a link is refused too, as no stored file is read through one. A file longer than StoredFileLimit is
    /// refused as well, with TooLongFileError, before it has been read further. TransientFileError tells a failure that
    /// says nothing of the file.
    virtual Bytes Read(const Path& file) const = 0;
    /// The files directly in a folder, sorted; none when the folder is missing. A listing that fails throws, and
    /// TransientFileError tells a failure that says nothing of the folder, or of an entry that could not be looked at.
    virtual std::vector<Path> List(const Path& folder) const = 0;

    /// Creates missing folders, and makes the file anew: whatever had its name, a link above all, is removed and never
    /// written through, but a folder that holds anything is set aside. Until it is synced, a power cut may leave any
    /// part of the content. A file that is never synced costs nothing for long: only the newest few wait for it.
    /// Content longer than StoredFileLimit is refused with TooLongFileError before anything is touched.
    void Write(const Path& file, std::string_view content);
    /// Never waits: a FIFO that nobody reads, or whose reader does not keep up, makes it fail. A FIFO once written to
    /// may be held open until its reader goes away, so that the reader does not see an end after each line.
    virtual void Append(const Path& file, std::string_view content) = 0;
    /// Makes what the latest Write of the file wrote last through a power cut.
    virtual void Sync(const Path& file) = 0;
    /// Replaces the target in one step, which a power cut afterwards does not undo. A link at the target is replaced,
    /// not followed; a folder there is removed first when it is empty, and set aside otherwise. UnsyncedRenameError
    /// says that the renaming has happened.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Does nothing when the file is missing.
    virtual void Remove(const Path& file) = 0;
    /// Renames as Rename does, but only to a name that nothing has: tells false, and changes nothing, when something
    /// has it by then.
    virtual bool RenameToFreeName(const Path& from, const Path& to) = 0;

    /// Renames as Rename does, and takes a renaming whose folder could not be synced for made, as it is: the first such
    /// is told as a warning, and the app goes on.
    void Move(const Path& from, const Path& to);
    /// Whatever goes wrong, the file afterwards holds either all of the old content or all of the new. The new content
    /// goes to a draft beside it first, "file.new", which a failure removes where it can. Where even that is refused,
    /// by a disk that fails altogether or while another folder has the data folder's name, the draft stays until the
    /// next Replace makes it anew; it is never read.
    void Replace(const Path& file, std::string_view content);
    /// Moves whatever has the name out of the way, whole, to "stem.aside-N.extension" beside it at the first N that
    /// nothing has, and gives the new name. Whatever has a name by the time of the renaming is never replaced.
    Path SetAside(const Path& name);

    /// Calls `then`, on the thread that writes, each time the data folder has gone and has just been made again, which
    /// then holds only what that write puts in. An empty one calls nothing. A disk without such a folder never calls
    /// it.
    virtual void WhenDataFolderMadeAgain(std::function<void()> then) { static_cast<void>(then); }

private:
    void TellOfUnsyncedFolder(const UnsyncedRenameError& error);
    /// Write, once the content is known to be no longer than a read takes.
    virtual void WriteWithinLimit(const Path& file, std::string_view content) = 0;

    std::atomic<bool> _toldOfUnsyncedFolder = false;
};

/// Keeps other copies of the app out of a folder, so that no two write into the same one. Any thread.
class IFolderHold
{
public:
    IFolderHold() = default;
    IFolderHold(const IFolderHold&) = delete;
    IFolderHold& operator=(const IFolderHold&) = delete;
    virtual ~IFolderHold() = default;

    /// Whether what has the folder's name now is the folder held, and not another made or linked in its place.
    virtual bool HoldsWhatHasTheName() = 0;
    /// The folder held, opened once more for the caller to keep, whatever has its name by now; none when nothing is
    /// held, with errno telling why.
    virtual Descriptor OpenFolderHeld() = 0;
    /// Once the folder has gone and this copy has made it again: holds the new one in its place, and tells whether it
    /// could, as another copy may have been quicker.
    virtual bool HoldAgain() = 0;
};

class DiskFileSystem final : public IFileSystem
{
public:
    DiskFileSystem() = default;
    /// Inside the folder nothing is reached through a link: every folder on the way to a file is a folder of its own,
    /// and a link at a file's name is neither read nor written through. The folder itself is used as it is named, even
    /// when it is a link, and made again when it has gone. Once a hold keeps it, everything in it is reached through
    /// the folder held, never through its name.
    explicit DiskFileSystem(const Path& keptFolder);
    ~DiskFileSystem() override;

    bool Exists(const Path& file) const override;
    bool IsTaken(const Path& name) const override;
    Bytes Read(const Path& file) const override;
    /// At most `limit` bytes and one more, whatever the file says its size is, so that a longer file shows.
    Bytes Read(const Path& file, std::size_t limit) const;
    std::vector<Path> List(const Path& folder) const override;
    void Append(const Path& file, std::string_view content) override;
    void Sync(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    /// Where the file system cannot refuse to replace, the name is looked at just before the renaming.
    bool RenameToFreeName(const Path& from, const Path& to) override;

    /// Only a plain file may take the name. Whatever else has it is removed, a link never followed, and a folder that
    /// holds anything is set aside whole.
    void ClearWayFor(const Path& file);

    /// From now on everything in the kept folder is reached through the folder that the hold holds, and only while
    /// that folder has the kept folder's name. One that this disk makes again, since it had gone, is held again before
    /// anything goes into it.
    void KeepFolderHeldBy(IFolderHold& hold) { _hold = &hold; }
    void WhenDataFolderMadeAgain(std::function<void()> then) override;

private:
    /// Where a file is: the folder that holds it, open, and its name in there. Outside the kept folder the folder is
    /// the working one and the name the whole path, each taken as any program takes them.
    struct Place
    {
        Descriptor folder;
        std::string name;
        /// Whether it is in the kept folder, where no link is followed.
        bool own = false;

        int At() const;
        /// The flag given, which follows no link, in the kept folder; elsewhere none (0), as links are followed there.
        int FlagIfOwn(int flag) const { return own ? flag : 0; }
    };

    void WriteWithinLimit(const Path& file, std::string_view content) override;
    /// Finds the folder that holds the file, making none, for what reads or changes it: in the kept folder only while
    /// the folder held has its name, and FolderNotHeldError while another has taken it. Throws FileError.
    Place Reach(const Path& file) const;
    /// Finds the folder that holds the file for a look alone: in the folder held, whatever has the kept folder's name
    /// for the moment, so that a look is never refused nor answered from another folder. MissingFileError only where
    /// the file or a folder on its way is missing; TransientFileError for a failure that says nothing of it.
    Place ReachToLook(const Path& file) const;
    Place ReachBelow(Descriptor folder, const Path& file) const;
    /// Whether a plain file has the name, as Exists tells (a link followed outside the kept folder), or anything at
    /// all, as IsTaken tells (no link followed).
    bool Look(const Path& name, bool plainFile) const;
    /// Finds the folder that holds the file, making each folder on the way that is missing. Below the kept folder each
    /// is made a folder of its own. Elsewhere the folders are made as for anyone, through whatever links lead to them.
    Place MakeWayTo(const Path& file);
    /// The kept folder: the one held while it has the name, or else the one of the name. Throws FolderNotHeldError when
    /// another folder has taken the name of the one held.
    Descriptor OpenKeptFolder(const Path& file) const;
    /// The folder itself, to be listed.
    Descriptor OpenFolder(const Path& folder) const;
    /// Makes the folder at its place when missing. A link in its place is replaced by a folder and never followed;
    /// anything else in its place is set aside.
    Descriptor MakeOwnFolder(int parent, const Path& folder);
    /// Makes the kept folder again when it has gone, and holds it again.
    void MakeKeptFolderAgainIfGone(const Path& file);
    bool IsInKeptFolder(const Path& file) const;
    void ClearWayAt(const Place& place, const Path& file);
    /// After a renaming: the descriptor held for syncing goes with the name, and the folder is synced. Throws
    /// UnsyncedRenameError.
    void Renamed(const Path& from, const Path& to, const Place& target);
    /// Tells whether the FIFO of this name was held open and has taken the content.
    bool TryToAppendToHeldFifo(const Path& file, std::string_view content);
    /// Whether what has the name now is the file open as the descriptor.
    bool IsSameFileAt(const Path& name, int descriptor) const;
    // These three are called with the lock held.
    void Hold(const Path& file, int descriptor);
    int TakeHeld(const Path& file);
    void Forget(const Path& file);

    Path _keptFolder;
    IFolderHold* _hold = nullptr;
    std::mutex _mutex;
    /// The descriptors of files written and not yet synced, which Sync then syncs: the newest few, in the order in
    /// which they were written.
    std::vector<std::pair<Path, int>> _unsynced;
    /// The FIFOs appended to, held open for their readers.
    std::map<Path, int> _fifos;
    std::function<void()> _onMadeAgain;
};

/// Between attempts at writing what the disk has refused, for as long as something waits: seldom enough to cost nothing
/// on a full disk, and often enough that little is lost if the app is stopped without warning once the disk has room
/// again.
constexpr std::chrono::seconds WriteRetryPeriod{15};

/// A file that is appended to through what was opened once, whatever has its name later: a link put in its place
/// leads nothing elsewhere. As IFileSystem::Append, it never waits. A FIFO is held open for its reader, so that it
/// never meets an end; whatever is appended while nobody reads it fails.
class AppendedFile
{
public:
    /// Creates the file when it is missing. Throws FileError, also for a FIFO that nobody reads.
    explicit AppendedFile(const Path& file);

    /// Throws FileError.
    void Append(std::string_view content);

private:
    Path _path;
    Descriptor _descriptor;
};

/// Whether the name is one that IFileSystem::SetAside gives.
bool IsSetAside(const Path& name);
/// Whether what has the name now, a link followed, is the file that is open as the descriptor.
bool IsSameFile(const Path& name, int descriptor);
/// Whether the open folder has no name in it at all, not even one that leads nowhere. A folder that cannot be listed
/// may hold anything, and is not empty.
bool IsEmptyFolder(int folder);

IFileSystem& Files();
/// Ends the run over a stored file that could not be read but may be whole, so that nothing is written in its place
/// (Runtime::Abandon).
void AbandonRunOver(const TransientFileError& error);
/// Whether a file that the run has written is still there, by `look` (IFileSystem::Exists or IFileSystem::IsTaken),
/// so that it need not be written again. A look that fails for a reason that says nothing of the file answers no: what
/// the run holds is then written again, which loses nothing.
bool IsStillThere(bool (IFileSystem::*look)(const Path&) const, const Path& file);
/// The one place where a reader of stored files tells a failure that says nothing of the file, which may befall a whole
/// file, from damage. `read` reads and makes something of what it has read. A TransientFileError goes to `unread`,
/// which must leave the file as it is; any other failure of the kind `Damage` goes to `damaged`. Each gives what `read`
/// gives.
template <class Damage, class Read, class Unread, class Damaged>
std::invoke_result_t<const Read&> ReadStored(const Read& read, const Unread& unread, const Damaged& damaged)
{
    try
    {
        return read();
    }
    catch (const TransientFileError& error)
    {
        return unread(error);
    }
    catch (const Damage& error)
    {
        return damaged(error);
    }
}
/// For what must last.
const Path& DataFolder();
/// For what can be fetched again.
const Path& CacheFolder();

} // namespace Engine
