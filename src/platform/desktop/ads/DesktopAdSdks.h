#pragma once

namespace Platform
{

/// The AdMob plug-in behind the Android bridge, calling back on the plug-in thread.
void InstallAdmobPlugin();
/// AppLovin MAX and Amazon, calling back on the main thread.
void InstallMaxAndAmazon();

} // namespace Platform
