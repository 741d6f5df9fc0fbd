#pragma once

namespace Platform
{

class DesktopDevice;

/// Defines the activity with its window, and the utility, alert, package-manager and logger classes.
void InstallAndroidClasses(DesktopDevice& device);

} // namespace Platform
