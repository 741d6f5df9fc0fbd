/*
 * Lists ways in which a file's name can be taken on the real disk. Each entry pairs a function
 * that makes the obstacle with a check that it is still intact, so a test can make one, run the
 * code under test and then ask whether it survived.
 */
#include "support/Obstacles.h"

#include <sys/stat.h>

#include <array>

namespace Testing
{
namespace
{

namespace fs = std::filesystem;
using Engine::Path;

fs::file_type TypeAt(const Path& name)
{
    // symlink_status looks at the link itself, not at its target. With an error code it does not
    // throw for a missing name, whose type then matches none of the checks below.
    std::error_code error;
    return fs::symlink_status(name, error).type();
}

void MakeFifo(const Path& name)
{
    fs::create_directories(name.parent_path());
    if (::mkfifo(name.c_str(), 0644) != 0)
        throw Engine::FileError("mkfifo failed", name);
}

void MakeLink(const Path& name, const Path& target)
{
    fs::create_directories(name.parent_path());
    fs::create_symlink(target, name);
}

} // namespace

std::span<const Obstacle> Obstacles()
{
    // Static, because the returned span only points into this array.
    static const std::array<Obstacle, 5> obstacles{{
        {"a FIFO", false, MakeFifo, [](const Path& name) { return TypeAt(name) == fs::file_type::fifo; }},
        {"a folder that holds a file", true,
         [](const Path& name) { Engine::DiskFileSystem().Write(name / "kept", "kept"); },
         [](const Path& name) {
             // The type is compared first, so nothing is read once the folder is gone.
             return TypeAt(name) == fs::file_type::directory && Engine::DiskFileSystem().Read(name / "kept") == "kept";
         }},
        {"an empty folder", false, [](const Path& name) { fs::create_directories(name); },
         [](const Path& name) { return TypeAt(name) == fs::file_type::directory && fs::is_empty(name); }},
        {"a link that leads nowhere", false, [](const Path& name) { MakeLink(name, name.parent_path() / "nowhere"); },
         [](const Path& name) { return TypeAt(name) == fs::file_type::symlink && !fs::exists(name); }},
        {"a link to a FIFO", false,
         [](const Path& name) {
             // The target takes the name "fifo" in the same folder, so the obstacle itself needs
             // another name.
             MakeFifo(name.parent_path() / "fifo");
             MakeLink(name, name.parent_path() / "fifo");
         },
         [](const Path& name) { return TypeAt(name) == fs::file_type::symlink && fs::is_fifo(name); }},
    }};
    return obstacles;
}

} // namespace Testing
