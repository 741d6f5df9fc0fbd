#include "platform/desktop/DesktopPaths.h"

#include "platform/desktop/StartError.h"

#include <filesystem>
#include <string>

namespace Platform
{
namespace
{

using Engine::Path;

// Where writing to the path would write, also when it is a link to a file that does not exist yet.
Path Resolved(Path path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop)
        path = path.parent_path() / fs::read_symlink(path, error);
    return fs::weakly_canonical(path, error);
}

// Journal lines in one of the game's own files would ruin it: a path in the data folder, once links and ".." are
// resolved, or another name of a file that is in it.
bool IsInDataFolder(const Path& path, const Path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const Path relative = Resolved(path).lexically_relative(Resolved(folder));
    if (!relative.empty() && *relative.begin() != "..")
        return true;
    if (!fs::exists(path, error))
        return false;
    for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
        if (std::error_code other; fs::equivalent(path, entry->path(), other))
            return true;
    return false;
}

} // namespace

void CheckJournal(const Path& file, const Path& dataFolder)
{
    if (IsInDataFolder(file, dataFolder))
        throw StartError("the journal cannot be kept in the data folder " + dataFolder.string());
    try
    {
        Engine::DiskFileSystem().Append(file, "");
    }
    catch (const Engine::FileError& error)
    {
        throw StartError(std::string("cannot write the journal: ") + error.what());
    }
}

} // namespace Platform
