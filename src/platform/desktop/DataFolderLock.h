#pragma once

#include "engine/io/FileSystem.h"

#include <memory>

namespace Platform
{

/// Two copies would overwrite each other's saved game, so only a live copy that holds the lock keeps another out.
/// The kernel lets go of it when the process ends, however it ends, so whatever a crash or a power cut left in the
/// file is simply taken over.
class DataFolderLock
{
public:
    /// Creates the folder when it is missing. Throws StartError.
    static std::unique_ptr<DataFolderLock> Claim(const Engine::Path& folder);

    explicit DataFolderLock(int descriptor) : _descriptor(descriptor) {}
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor;
};

} // namespace Platform
