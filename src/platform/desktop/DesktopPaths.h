#pragma once

#include "engine/io/FileSystem.h"

namespace Platform
{

/// Where games and settings are kept when no folder is given, by the XDG rules. Throws StartError.
Engine::Path DefaultDataFolder();

/// The data folder as the system finds it by that name, to be used for everything: the folders above it are made when
/// missing and resolved, links and ".." alike, and its own name is kept as given, so that a link of that name is
/// followed at each use, as any name is. Throws StartError.
Engine::Path ResolvedDataFolder(const Engine::Path& folder);

/// Qt keeps its cache of compiled screens, and the graphics library its own, below the XDG cache folder, or below HOME
/// when that is not set. A cache folder that is not an absolute path is not used, and a HOME that is not one names no
/// folder of the player's: then no cache of compiled screens is kept.
void KeepNoCacheBelowRelativeFolders();

/// The journal, open for the run: a link put in its place later leads none of it into one of the game's own files.
/// Throws StartError when it cannot be written, or would be written into one of the game's own files.
Engine::AppendedFile OpenJournal(const Engine::Path& file, const Engine::Path& dataFolder);

} // namespace Platform
