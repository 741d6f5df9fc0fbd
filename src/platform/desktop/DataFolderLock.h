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
class DataFolderLock final : public Engine::IFolderHold
{
public:
    /// Creates the folder when it is missing. A link of that name is followed. Throws StartError.
    static std::unique_ptr<DataFolderLock> Claim(const Engine::Path& folder);
    /// Claims the folder that is open, which had that name when it was opened: whatever has the name by now, the lock
    /// is taken in the folder open, and nothing else is touched. Throws StartError.
    static std::unique_ptr<DataFolderLock> ClaimOpened(const Engine::Path& folder, Engine::Descriptor opened);

    /// Holds nothing yet.
    DataFolderLock(Engine::Path folder, Engine::Descriptor opened);

    /// The folder that the name leads to now, a link followed as at the claim, against the one locked.
    bool HoldsWhatHasTheName() override;
    Engine::Descriptor OpenFolderHeld() override;
    /// Once the folder has gone and been made again, holds the new one in its place, unless another copy has been
    /// quicker; that is logged.
    bool HoldAgain() override;

private:
    /// The folder that this copy has just made under that name, never a link put there since nor another folder.
    static std::unique_ptr<DataFolderLock> ClaimMade(const Engine::Path& folder);
    /// Keeps other copies out of the folder open. Throws StartError.
    void LockFolder();
    /// Opens the file "lock" in the folder open, whatever has the folder's name by then, and locks it. Throws
    /// StartError.
    void LockFile();

    Engine::Path _path;
    std::mutex _mutex;
    Engine::Descriptor _folder;
    Engine::Descriptor _file;
};

} // namespace Platform
