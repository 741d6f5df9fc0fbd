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

    DataFolderLock() = default;
    ~DataFolderLock() override;

    /// The folder that the name leads to now, a link followed as at the claim, against the one locked.
    bool HoldsWhatHasTheName() override;
    Engine::Descriptor OpenFolderHeld() override;
    /// Once the folder has gone and been made again, holds the new one in its place, unless another copy has been
    /// quicker; that is logged.
    bool HoldAgain() override;

private:
    /// The folder that this copy has just made under that name, never a link put there since nor another folder.
    static std::unique_ptr<DataFolderLock> ClaimMade(const Engine::Path& folder);
    /// Locks the folder that is open, and the file "lock" in it. Throws StartError.
    void Lock(bool madeNow);
    void Close();

    Engine::Path _path;
    std::mutex _mutex;
    int _folder = -1;
    int _file = -1;
};

} // namespace Platform
