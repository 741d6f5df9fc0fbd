#pragma once

#include "engine/io/FileSystem.h"

#include <map>
#include <mutex>
#include <optional>

namespace Engine
{

/// A disk in memory, which can fill up or lose its power at a chosen operation.
/// The operations that change the disk are numbered from 0.
class MemoryFileSystem final : public IFileSystem
{
public:
    bool Exists(const Path& file) const override;
    /// Only files have names here.
    bool IsTaken(const Path& name) const override { return Exists(name); }
    Bytes Read(const Path& file) const override;
    std::vector<Path> List(const Path& folder) const override;
    void Append(const Path& file, std::string_view content) override;
    void Sync(const Path& file) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;
    bool RenameToFreeName(const Path& from, const Path& to) override;

    int CountOperations() const { return _operations; }

    /// Makes `count` operations fail, from this one on. A write that fails leaves half of its content.
    void FailAt(int operation, int count = 1);
    /// Makes the renaming at this operation happen, and then fail as one whose folder cannot be synced does.
    void FailFolderSyncAt(int operation) { _unsyncedAt = operation; }
    /// An unreadable file cannot be opened, as if access were denied, wherever it is renamed to.
    void SetReadable(const Path& file, bool readable);
    /// Makes the next `count` reads of the file fail as they do when the app has too many files open.
    void FailReadsOf(const Path& file, int count);
    /// Makes the next `count` listings of the folder fail in the same way.
    void FailListingsOf(const Path& folder, int count);
    /// Makes the next `count` looks at the name fail in the same way, whether by Exists, IsTaken or List, and
    /// whether anything has the name or not.
    void FailLooksAt(const Path& name, int count);

    /// Cuts the power just before this operation. The app does not notice, but Reboot forgets all that it did since.
    void CutPowerAt(int operation) { _cutAt = operation; }
    bool HasLostPower() const { return _atPowerCut.has_value(); }
    /// Brings back the disk as the power cut left it, or as one now would: unsynced files are cut in half.
    void Reboot();

private:
    struct File
    {
        Bytes content;
        bool synced = false;
        bool readable = true;
        mutable int failingReads = 0;
    };
    using Image = std::map<Path, File>;

    void WriteWithinLimit(const Path& file, std::string_view content) override;
    /// Counts an operation, and tells whether it is to succeed.
    bool BeginOperation();
    File& Existing(const Path& file);
    void AddTo(const Path& file, std::string_view content, bool truncate);
    /// Rename, with the lock held.
    void RenameLocked(const Path& from, const Path& to);

    mutable std::mutex _mutex;
    Image _files;
    mutable std::map<Path, int> _failingListings;
    mutable std::map<Path, int> _failingLooks;
    std::optional<Image> _atPowerCut;
    int _operations = 0;
    int _cutAt = -1;
    int _unsyncedAt = -1;
    int _failFrom = 0;
    int _failCount = 0;
};

} // namespace Engine
