#pragma once

#include "engine/io/FileSystem.h"

namespace Platform
{

/// Throws StartError when the journal cannot be written, or would be written into one of the game's own files.
void CheckJournal(const Engine::Path& file, const Engine::Path& dataFolder);

} // namespace Platform
