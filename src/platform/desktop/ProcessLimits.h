#pragma once

namespace Platform
{

/// A window, its libraries and the game's files hold a few dozen files open at once, and some of those libraries end
/// the process when they cannot open one. So the limit that the system sets for this process is raised as far as it
/// goes, and StartError is thrown when even that is too few.
void RaiseOpenFileLimit();

/// The same for the address space: where there is too little of it, the libraries crash, or wait for ever for a
/// thread that could not be started.
void RaiseAddressSpaceLimit();

} // namespace Platform
