#pragma once

namespace Platform
{

/// Defines the hang watchdog's Android class. A frame that comes later than its time-out, which is in milliseconds,
/// adds a line to the report file, up to a hundred in a run; "createANR" adds one at once instead of freezing the
/// window.
void InstallWatchdog();

} // namespace Platform
