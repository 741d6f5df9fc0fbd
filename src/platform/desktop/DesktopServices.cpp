#include "platform/desktop/DesktopServices.h"

#include "platform/Sdk.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ads/DesktopAdSdks.h"
#include "platform/desktop/android/DesktopAndroid.h"
#include "platform/desktop/appsflyer/DesktopAppsFlyer.h"
#include "platform/desktop/consent/DesktopConsentPlugin.h"
#include "platform/desktop/facebook/DesktopFacebook.h"
#include "platform/desktop/firebase/DesktopFirebase.h"
#include "platform/desktop/leaderboards/DesktopLeaderboards.h"
#include "platform/desktop/notifications/DesktopNotifications.h"
#include "platform/desktop/rating/DesktopRating.h"
#include "platform/desktop/sharing/DesktopSharing.h"
#include "platform/desktop/updates/DesktopAppUpdates.h"
#include "platform/desktop/watchdog/DesktopWatchdog.h"
#include "platform/desktop/zendesk/DesktopZendesk.h"

namespace Platform
{

void InstallServices(DesktopDevice& device)
{
    InstallAndroidClasses(device);
    InstallFirebase();
    // Registered under its interface, with shared ownership, since it is created here and has no
    // installer of its own.
    InstallSdk<IFacebookSdk>(std::make_shared<DesktopFacebook>(device));
    DesktopAppsFlyer::Install();
    InstallConsentPlugin();
    InstallRatingPlugin();
    InstallZendesk();
    InstallNotifications();
    InstallAppUpdates();
    InstallWatchdog();
    InstallSharing();
    InstallLeaderboards();
    InstallAdmobPlugin();
    InstallMaxAndAmazon();
}

} // namespace Platform
