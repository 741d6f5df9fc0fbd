#pragma once

#include "Tessel/Modules/Advertisement/config/AdsRemoteConfigData.h"

#include <string>

namespace Tessel
{

struct AppDeclination;

/// The app's ads settings for one back end, together with the remote section.
struct AdsConfig
{
    /// A slot id is empty for a kind that gets no pre-bid.
    struct AmazonConfig
    {
        bool IsTestModeEnabled = false;
        std::string AppId;
        std::string ContentUrl;
        std::string FooterId;
        std::string MrecId;
        std::string InterstitialId;
        std::string RewardedId;
    };

    std::string SdkKey;
    bool IsRewardedVideoEnabled = false;
    bool ShowFooterOnInitialize = false;
    AmazonConfig Amazon;
    std::string FooterUnitId;
    std::string MrecUnitId;
    std::string InterstitialId;
    std::string RewardedId;
    /// Empty when there is no on-demand rewarded ad.
    std::string FastRewardedId;
    AdsRemoteConfigData RemoteData;
};

/// Which kinds of ad may exist at all.
struct AdsPermissions
{
    bool IsFooterAllowed = true;
    bool IsMrecAllowed = true;
    bool IsInterstitialAllowed = true;
    bool IsRewardedAllowed = true;

    std::string ToString() const;
};

namespace ConfigurationHandler
{

/// Throws when the app has no settings for that back end.
AdsConfig FillConfig(const AppDeclination& declination, const AdsRemoteConfigData& remoteData,
                     AdsMediationType mediationType);

} // namespace ConfigurationHandler

namespace PermissionsHandler
{

/// Without a configuration everything is allowed.
AdsPermissions GetAdsPermissions(const AdsConfig* config);

} // namespace PermissionsHandler
} // namespace Tessel
