#include "platform/desktop/DesktopServices.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/android/DesktopAndroid.h"
#include "platform/desktop/appsflyer/DesktopAppsFlyer.h"
#include "platform/desktop/firebase/DesktopFirebase.h"

namespace Platform
{

void InstallServices(DesktopDevice& device)
{
    InstallAndroidClasses(device);
    InstallFirebase();
    DesktopAppsFlyer::Install();
}

} // namespace Platform
