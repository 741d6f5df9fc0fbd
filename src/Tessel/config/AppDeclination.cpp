/*
 * Loads the configuration records of both platforms together and hands out pointers to them. The
 * descriptions come first because they give reflection the fields of each record. Android and IOS
 * return their own record whatever the device; AppDeclination chooses by the running platform, and
 * Required turns its null into an exception.
 */
#include "Tessel/config/AppDeclination.h"

#include "engine/Runtime.h"
#include "engine/io/Resources.h"

namespace Tessel
{

// A field added to the struct in the header must be listed here too, or reflection will not see
// it. The two platform records name this one as their base, so the shared fields are described
// once.
BOOST_DESCRIBE_STRUCT(AppDeclination, (),
                      (AppName, CompanyName, zendeskEnabled, faqIDs, ContactUsEmail, ContactUsSubject, BundleId,
                       UserAgreementLink, PrivacyAndPolicyLink, LocalizationOnlyEnglish, LocalizationFolders,
                       LocalizationUseFallbackLang, LocalizationFallbackLang, IsGameHandlingAppRatingManually,
                       IsGameHandlingNotificationsManually, RoundsPlayedBeforePermissionRequest, NotificationTitle,
                       LargeNotificationsIcons, NotificationsIcons, NotificationMessages, NotificationDefinitions,
                       AppsFlyerTracker, FacebookAppId, FacebookDispayName, FacebookClientToken, FireBaseConfigFile,
                       RemoteConfigDefaults, Ads, DelayAppMeasurementInit, ShareUrl, SharingEnabled, ShareImage,
                       MiniGamesEnabled, Scenes, GameProviders, EnableAsynchronousInitialization,
                       ResetAudioSettingsAfterFullScreenAds, CloudSyncEnabled, ShowStatusBar, LeaderboardsEnabled,
                       LeaderboardId, DevLeaderboardId))

BOOST_DESCRIBE_STRUCT(AppDeclinationAndroid, (AppDeclination),
                      (GoogleDriveEnabled, GpgsGameId, ExternalStorageEnabled, UseEngineSplashScreen, SplashScreen,
                       RenderOutsideSafeArea, NotificationLargeIcon, NotificationIcon, IconDefault,
                       IconAdaptiveBackground432, IconAdaptiveForeground432, IconRound192, Icon192,
                       OptimizeAdInitialization, OptimizeAdLoading))

BOOST_DESCRIBE_STRUCT(AppDeclinationIOS, (AppDeclination),
                      (AppleId, AmazonContentUrl, iCloudEnabled, UseStoryboardForLaunchScreen, LaunchImageContentsFile,
                       SplashScreen_640x960, SplashScreen_640x1136, SplashScreen_1024x768, SplashScreen_2048x1536,
                       Iphone1X, Iphone2x, Iphone3x, Ipad1x, Ipad2x, IconDefault, Icon180, Icon167, Icon152, Icon144,
                       Icon120, Icon114, Icon76, Icon72, Icon57, AlternativeAppIcons))

namespace
{

// Holds both records for the run. An optional stays empty when its asset yields no record, and the
// accessors below turn that into null.
struct Declinations
{
    std::optional<AppDeclinationAndroid> android =
        Engine::Resources::LoadAsset<AppDeclinationAndroid>("AppDeclinations/Android");
    std::optional<AppDeclinationIOS> ios = Engine::Resources::LoadAsset<AppDeclinationIOS>("AppDeclinations/iOS");
};

} // namespace

AppDeclinationAndroid* AppDeclinationManager::Android()
{
    // The reference matters: the pointer returned leads to the stored record and not to a copy, so
    // a change made through it is seen by later callers.
    auto& record = Engine::PerRun<Declinations>().android;
    return record ? &*record : nullptr;
}

AppDeclinationIOS* AppDeclinationManager::IOS()
{
    auto& record = Engine::PerRun<Declinations>().ios;
    return record ? &*record : nullptr;
}

AppDeclination* AppDeclinationManager::AppDeclination()
{
    // A null result has two causes: the platform is neither of these two, or its record is
    // missing.
    switch (Engine::Device().platform)
    {
    case Engine::RuntimePlatform::Android: return Android();
    case Engine::RuntimePlatform::IOS: return IOS();
    default: return nullptr;
    }
}

AppDeclination& AppDeclinationManager::Required()
{
    // Inside this namespace the plain name AppDeclination means the function, so the type has to
    // be written with Tessel:: in front.
    Tessel::AppDeclination* record = AppDeclination();
    if (!record)
        throw std::runtime_error("The app has no configuration for this platform.");
    return *record;
}

} // namespace Tessel
