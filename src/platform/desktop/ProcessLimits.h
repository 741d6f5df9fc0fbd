#pragma once

namespace Platform
{

/// A window, its libraries and the game's files hold a few dozen files open at once, and some of those libraries end
/// the process when they cannot open one. So the limit that the system sets for this process is raised as far as it
/// goes, and StartError is thrown when even that is too few.
void RaiseOpenFileLimit();

} // namespace Platform
