#pragma once

namespace Platform
{

class DesktopDevice;

/// Gives the run the desktop's version of every Android class and vendor SDK.
void InstallServices(DesktopDevice& device);

} // namespace Platform
