/*
 * Merges the app's declination with the remote config into the settings that the ads run on.
 * `FillConfig` picks the data of one mediation, resolves its unit ids and lets the remote config
 * replace the interstitial one. `PermissionsHandler` reads from the finished config which kinds of
 * ad are allowed. The remote data also answers for timer lengths and for the probability of an
 * interstitial at a given event.
 */
#include "Tessel/Modules/Advertisement/config/AdsConfig.h"

#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/device/Native.h"

namespace Tessel
{
namespace
{

AdsConfig::AmazonConfig AmazonConfigOf(const AmazonData& amazon)
{
    const AdUnitIdsSet slots = amazon.AdUnits.Resolved();
    // A slot counts only if its kind is requested: with the footer alone requested, the other
    // three ids are empty even where slots are configured.
    const auto ifRequested = [&](AmazonRequests kind, const std::string& slot) {
        return amazon.IsRequested(kind) ? slot : "";
    };
    // Null on other platforms, which leaves the content URL empty.
    const AppDeclinationIOS* ios = Native::IsIos() ? AppDeclinationManager::IOS() : nullptr;
    return {.IsTestModeEnabled = amazon.IsTestModeEnabled,
            .AppId = amazon.AppId,
            .ContentUrl = ios ? ios->AmazonContentUrl : "",
            .FooterId = ifRequested(AmazonRequests::Footer, slots.Footer),
            .MrecId = ifRequested(AmazonRequests::Mrec, slots.Mrec),
            .InterstitialId = ifRequested(AmazonRequests::Interstitial, slots.Interstitial),
            .RewardedId = ifRequested(AmazonRequests::Rewarded, slots.Rewarded)};
}

// A remote id wins if it has text: remote "b" over configured "a" gives "b", and an empty remote
// id gives "a". On a platform other than Android and iOS the result is empty, whatever is
// configured.
std::string InterstitialIdOf(const AdsRemoteConfigData& remote, const std::string& configured)
{
    const auto orConfigured = [&](const std::string& id) { return id.empty() ? configured : id; };
    if (Native::IsAndroid())
        return orConfigured(remote.AndroidInterstitialAdUnit);
    if (Native::IsIos())
        return orConfigured(Native::IsPhone() ? remote.IPhoneInterstitialAdUnit : remote.IPadInterstitialAdUnit);
    return {};
}

} // namespace

// Each length is decided by itself. With a fallback of 15, a remote 30 gives 30, an unset one
// gives 15, and a remote 0 counts as set and stays 0. The values are positional, so their order
// must follow the fields of `ITimerData`.
ITimerData AdsRemoteConfigData::TimerData::Lengths(const ITimerData& whereUnset) const
{
    return {FooterRefresh.value_or(whereUnset.FooterRefresh),
            FooterTryAgain.value_or(whereUnset.FooterTryAgain),
            MrecRefresh.value_or(whereUnset.MrecRefresh),
            MrecTryAgain.value_or(whereUnset.MrecTryAgain),
            InterstitialTryAgain.value_or(whereUnset.InterstitialTryAgain),
            RewardedTryAgain.value_or(whereUnset.RewardedTryAgain)};
}

// Returns the same type with every length filled in, so a later `Lengths` on the result no longer
// depends on its argument.
AdsRemoteConfigData::TimerData AdsRemoteConfigData::TimerData::Resolve(const ITimerData& defaults) const
{
    const ITimerData all = Lengths(defaults);
    return {all.FooterRefresh, all.FooterTryAgain,       all.MrecRefresh,
            all.MrecTryAgain,  all.InterstitialTryAgain, all.RewardedTryAgain};
}

float AdsRemoteConfigData::GetInterstitialProbability(InterstitialShowEvent showEvent) const
{
    using enum InterstitialShowEvent;
    // There is no default label, which lets a compiler point out an event added to the enum
    // without a case here.
    switch (showEvent)
    {
    case NewGame: return NewGameInterstitialProbability;
    case EndGameBeforeResults: return EndGameBeforeResultsInterstitialProbability;
    case EndGameAfterResults: return EndGameAfterResultsInterstitialProbability;
    case EndRoundBeforeResults: return EndRoundBeforeResultsInterstitialProbability;
    case EndRoundAfterResults: return EndRoundAfterResultsInterstitialProbability;
    case CloseMenu: return CloseMenuInterstitialProbability;
    case BackFromBackground: return BackFromBackgroundInterstitialProbability;
    case BackToMainMenu: return BackToMainMenuInterstitialProbability;
    }
    // Reached only by a value that none of the cases names.
    return 0;
}

// Looks an event up by its name. No value means that the config does not mention the event, which
// the caller can tell apart from a configured 0.
std::optional<float> AdsRemoteConfigData::GetInterstitialProbability(const std::string& eventName) const
{
    const auto found = InterstitialProbabilities.find(eventName);
    return found == InterstitialProbabilities.end() ? std::nullopt : std::optional(found->second);
}

std::string AdsPermissions::ToString() const
{
    using UiUtilities::ToColoredString;
    return fmt::format("Footer Allowed: {}\nMrec Allowed: {}\nInterstitial Allowed: {}\nRewarded Allowed: {}",
                       ToColoredString(IsFooterAllowed), ToColoredString(IsMrecAllowed),
                       ToColoredString(IsInterstitialAllowed), ToColoredString(IsRewardedAllowed));
}

// Throws `std::invalid_argument` if the declination has no settings for the mediation type, so no
// half-filled config is returned.
AdsConfig ConfigurationHandler::FillConfig(const AppDeclination& declination, const AdsRemoteConfigData& remoteData,
                                           AdsMediationType mediationType)
{
    const MediationData* mediation = declination.Ads.Get(mediationType);
    if (!mediation)
        throw std::invalid_argument("The app has no ads settings for the mediation type " +
                                    Engine::EnumName(mediationType));

    const AdUnitIdsSet ids = mediation->ResolvedIds();
    // Only the interstitial id can be replaced remotely; the other unit ids come from the
    // declination alone.
    return {.SdkKey = mediation->MediationKey,
            .IsRewardedVideoEnabled = declination.Ads.IsRewardedAdEnabled,
            .ShowFooterOnInitialize = declination.Ads.ShowFooterWhenReady,
            .Amazon = AmazonConfigOf(mediation->Amazon),
            .FooterUnitId = ids.Footer,
            .MrecUnitId = ids.Mrec,
            .InterstitialId = InterstitialIdOf(remoteData, ids.Interstitial),
            .RewardedId = ids.Rewarded,
            .FastRewardedId = ids.FastRewarded,
            .RemoteData = remoteData};
}

AdsPermissions PermissionsHandler::GetAdsPermissions(const AdsConfig* config)
{
    // Without a config the answer is a default-made `AdsPermissions`, so callers may ask before
    // one has been filled.
    if (!config)
        return {};
    const AdsRemoteConfigData& remote = config->RemoteData;
    // Rewarded ads need a yes from both sides: enabled in the declination but switched off
    // remotely, they are not allowed. The other three follow the remote config alone.
    return {remote.ShowBanners, remote.ShowMrec, remote.ShowInterstitial,
            config->IsRewardedVideoEnabled && remote.ShowRewarded};
}

} // namespace Tessel
