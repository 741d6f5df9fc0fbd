// What makes an app built on the framework this app: names, links, ids and switches, one record a platform.
// The records are in assets/AppDeclinations/. A localized text is given as its key, a picture as its path in assets/.
#pragma once

#include "Tessel/config/AdsData.h"
#include "Tessel/config/AlternateIosAppIcon.h"
#include "Tessel/config/AssetReferences.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

struct LocalizedNotificationDefinition
{
    std::string Message;
    std::string LargeIconId;
    std::string IconId;
};
BOOST_DESCRIBE_STRUCT(LocalizedNotificationDefinition, (), (Message, LargeIconId, IconId))

struct GameProviders
{
};
BOOST_DESCRIBE_STRUCT(GameProviders, (), ())

struct AppDeclination
{
    std::string AppName;
    std::string CompanyName;

    bool zendeskEnabled = false;
    /// The help centre's categories.
    std::vector<std::int64_t> faqIDs;
    std::string ContactUsEmail;
    /// {0} is the app's version.
    std::string ContactUsSubject;
    std::string BundleId;
    std::string UserAgreementLink;
    std::string PrivacyAndPolicyLink;

    bool LocalizationOnlyEnglish = false;
    std::vector<std::string> LocalizationFolders;
    bool LocalizationUseFallbackLang = true;
    std::string LocalizationFallbackLang = "English";

    bool IsGameHandlingAppRatingManually = false;

    bool IsGameHandlingNotificationsManually = false;
    int RoundsPlayedBeforePermissionRequest = 7;
    std::string NotificationTitle;
    std::vector<NotificationTextures> LargeNotificationsIcons;
    std::vector<NotificationTextures> NotificationsIcons;
    std::vector<std::string> NotificationMessages;
    std::optional<std::vector<LocalizedNotificationDefinition>> NotificationDefinitions;

    /// The developer key.
    std::string AppsFlyerTracker;
    std::string FacebookAppId;
    std::string FacebookDispayName;
    std::string FacebookClientToken;
    GuidProperty FireBaseConfigFile;
    GuidProperty RemoteConfigDefaults;

    AdsData Ads;
    bool DelayAppMeasurementInit = false;

    std::string ShareUrl;
    bool SharingEnabled = false;
    std::string ShareImage;

    bool MiniGamesEnabled = false;
    std::vector<std::string> Scenes;
    std::optional<Tessel::GameProviders> GameProviders;

    bool EnableAsynchronousInitialization = false;
    bool ResetAudioSettingsAfterFullScreenAds = false;
    bool CloudSyncEnabled = false;
    bool ShowStatusBar = false;

    bool LeaderboardsEnabled = false;
    std::string LeaderboardId;
    std::string DevLeaderboardId;
};

struct AppDeclinationAndroid : AppDeclination
{
    bool GoogleDriveEnabled = false;
    std::string GpgsGameId;
    bool ExternalStorageEnabled = false;
    bool UseEngineSplashScreen = false;
    GuidPropertyTexture SplashScreen;
    bool RenderOutsideSafeArea = false;
    GuidPropertyTexture NotificationLargeIcon, NotificationIcon;
    GuidPropertyTexture IconDefault, IconAdaptiveBackground432, IconAdaptiveForeground432, IconRound192, Icon192;
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;

    const GuidPropertyTexture& DefaultIcon() const { return IconDefault; }
    std::vector<GuidPropertyTexture> Icons() const { return {Icon192}; }
};

struct AppDeclinationIOS : AppDeclination
{
    std::string AppleId;
    std::string AmazonContentUrl;
    bool iCloudEnabled = false;
    bool UseStoryboardForLaunchScreen = false;
    GuidProperty LaunchImageContentsFile;
    GuidPropertyTexture SplashScreen_640x960, SplashScreen_640x1136, SplashScreen_1024x768, SplashScreen_2048x1536;
    GuidPropertyTexture Iphone1X, Iphone2x, Iphone3x, Ipad1x, Ipad2x;
    GuidPropertyTexture IconDefault, Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57;
    std::vector<AlternateIosAppIcon> AlternativeAppIcons;

    const GuidPropertyTexture& DefaultIcon() const { return IconDefault; }

    std::vector<GuidPropertyTexture> Icons() const
    {
        return {Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57};
    }
};

/// Each answers null when the record is missing. A test may change a record before the launch.
namespace AppDeclinationManager
{

AppDeclinationAndroid* Android();
AppDeclinationIOS* IOS();
/// The running platform's.
Tessel::AppDeclination* AppDeclination();
/// The same for callers that cannot do without it; throws when it is missing.
Tessel::AppDeclination& Required();

} // namespace AppDeclinationManager
} // namespace Tessel
