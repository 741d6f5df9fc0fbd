#include "platform/desktop/DesktopPaths.h"

#include "platform/desktop/StartError.h"

#include <QByteArray>
#include <fmt/format.h>

#include <cstdlib>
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

// A data home that is not an absolute path is to be ignored, and a folder relative to wherever the game was started
// from would be another one each time.
Path DefaultDataFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && Path(dataHome).is_absolute())
        return Path(dataHome) / "canasta";
    const char* home = std::getenv("HOME");
    if (!home)
        throw StartError("HOME is not set: give the data folder with --data-dir.");
    if (!Path(home).is_absolute())
        throw StartError(
            fmt::format("HOME is '{}', not an absolute path: give the data folder with --data-dir.", home));
    return Path(home) / ".local/share/canasta";
}

// Compared by its letters, "above/link/../d" would be "above/d", which is another folder than the system's where the
// link leads elsewhere.
Path ResolvedDataFolder(const Path& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    Path named = fs::absolute(folder, error);
    if (!named.has_filename())
        named = named.parent_path();
    const bool lastIsAName = named.filename() != "." && named.filename() != "..";
    const Path above = lastIsAName ? named.parent_path() : named;
    fs::create_directories(above, error);
    Path resolved = error ? Path() : fs::canonical(above, error);
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    return lastIsAName ? resolved / named.filename() : resolved;
}

// The XDG rules ignore a cache folder that is not an absolute path; the graphics library and Qt would write below it,
// relative to wherever the game was started from or to the root.
void KeepNoCacheBelowRelativeFolders()
{
    const auto isAbsolute = [](const char* name) {
        const char* path = std::getenv(name);
        return path && Path(path).is_absolute();
    };
    if (!isAbsolute("XDG_CACHE_HOME"))
        qunsetenv("XDG_CACHE_HOME");
    if (!isAbsolute("XDG_CACHE_HOME") && !isAbsolute("HOME"))
        qputenv("QML_DISABLE_DISK_CACHE", "1");
}

// Appending would make the missing folders, which are more likely a mistyped name than a wish.
Engine::AppendedFile OpenJournal(const Path& file, const Path& dataFolder)
{
    if (IsInDataFolder(file, dataFolder))
        throw StartError("the journal cannot be kept in the data folder " + dataFolder.string());
    std::error_code unknown;
    if (const Path folder = file.parent_path(); !folder.empty() && !std::filesystem::exists(folder, unknown))
        throw StartError("the folder of the journal does not exist: " + folder.string());
    try
    {
        return Engine::AppendedFile(file);
    }
    catch (const Engine::FileError& error)
    {
        throw StartError(std::string("cannot write the journal: ") + error.what());
    }
}

} // namespace Platform
