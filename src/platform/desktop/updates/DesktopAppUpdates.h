#pragma once

namespace Platform
{

/// Installs a store that offers the version named by the profile's "update". It downloads nothing, and where a device
/// would restart the app it shows a notice.
void InstallAppUpdates();

} // namespace Platform
