#pragma once

#include "engine/io/FileSystem.h"

#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Engine
{

/// The stored files whose newest content the disk has refused, and that wait for another attempt. What still waits
/// when the app quits is lost, and the host says so. Any thread.
class UnwrittenFiles
{
public:
    /// The file waits, for the reason that the error gives.
    void NoteRefused(const Path& file, const std::exception& error);
    /// The disk holds the file's newest content, or nothing waits to be written there any more.
    void NoteKept(const Path& file);
    /// One line that names each file that waits and why, or none when nothing does.
    std::optional<std::string> Summary() const;

private:
    mutable std::mutex _mutex;
    std::map<Path, std::string> _owed;
};

UnwrittenFiles& Unwritten();

} // namespace Engine
