#pragma once

#include "engine/io/FileSystem.h"

namespace Platform
{

/// Where games and settings are kept when no folder is given, by the XDG rules. Throws StartError.
Engine::Path DefaultDataFolder();

/// Throws StartError when the journal cannot be written, or would be written into one of the game's own files.
void CheckJournal(Engine::IFileSystem& files, const Engine::Path& file, const Engine::Path& dataFolder);

} // namespace Platform
