#pragma once

#include "engine/io/FileSystem.h"

#include <memory>
#include <mutex>

namespace Platform
{

/// Two copies would overwrite each other's saved game, so only a live copy that holds the lock keeps another out.
/// The lock is held on the data folder itself, which no name in it can undo, and on the file "lock" in it, which is
/// all that earlier versions look at. The kernel lets go of both when the process ends, however it ends, so whatever
/// a crash or a power cut left in the file is simply taken over.
class DataFolderLock
{
public:
    /// Creates the folder when it is missing. Throws StartError.
    static std::unique_ptr<DataFolderLock> Claim(const Engine::Path& folder);

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Once the folder has gone and been made again, holds the new one in its place, unless another copy has been
    /// quicker; that is logged. Any thread.
    void HoldAgain();

private:
    void Close();

    Engine::Path _path;
    std::mutex _mutex;
    int _folder = -1;
    int _file = -1;
};

} // namespace Platform
