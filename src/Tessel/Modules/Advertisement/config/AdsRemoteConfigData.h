#pragma once

#include "Tessel/config/AdsData.h"
#include "Tessel/events/AdTypes.h"

#include <map>
#include <optional>
#include <string>

namespace Tessel
{

/// How long the units wait, in seconds. With 0 or less a unit has no such timer.
struct ITimerData
{
    float FooterRefresh = 0;
    float FooterTryAgain = 0;
    float MrecRefresh = 0;
    float MrecTryAgain = 0;
    float InterstitialTryAgain = 0;
    float RewardedTryAgain = 0;
};

/// The remote section that steers advertising. It is read once a run.
struct AdsRemoteConfigData
{
    static constexpr const char* RemoteConfigKey = "AdsConfig";
    static constexpr float DEFAULT_INTERSTITIAL_PROBABILITY = 0.8f;

    /// A length that is left unset takes the back end's default; 0 is a length like any other.
    struct TimerData
    {
        std::optional<float> FooterRefresh;
        std::optional<float> FooterTryAgain;
        std::optional<float> MrecRefresh;
        std::optional<float> MrecTryAgain;
        std::optional<float> InterstitialTryAgain;
        std::optional<float> RewardedTryAgain;

        TimerData Resolve(const ITimerData& defaults) const;
        ITimerData Lengths(const ITimerData& whereUnset = {}) const;
    };

    /// None stands for the app's default.
    AdsMediationType MediationType = AdsMediationType::None;

    int MinDaysSinceInstall = 0;
    /// Counts rounds.
    int MinGamesStartedSinceInstall = 0;
    int MinAppLaunchesSinceInstall = 0;
    float MinSecondsBetweenInterstitials = 10;

    float NewGameInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameBeforeResultsInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameAfterResultsInterstitialProbability = 0;
    float EndRoundBeforeResultsInterstitialProbability = 0;
    float EndRoundAfterResultsInterstitialProbability = 0;
    float CloseMenuInterstitialProbability = 0;
    float BackToMainMenuInterstitialProbability = 0;
    float BackFromBackgroundInterstitialProbability = 0;
    /// For named moments: an ad at every Nth one, or with a probability.
    std::map<std::string, int> InterstitialEvents;
    std::map<std::string, float> InterstitialProbabilities;

    /// Each replaces the app's interstitial unit id on its kind of device, unless it is empty.
    std::string AndroidInterstitialAdUnit;
    std::string IPhoneInterstitialAdUnit;
    std::string IPadInterstitialAdUnit;

    bool ShowBanners = true;
    bool ShowMrec = true;
    bool ShowInterstitial = true;
    bool ShowRewarded = true;
    TimerData Timers;

    float GetInterstitialProbability(InterstitialShowEvent showEvent) const;
    std::optional<float> GetInterstitialProbability(const std::string& eventName) const;
};

BOOST_DESCRIBE_STRUCT(AdsRemoteConfigData::TimerData, (),
                      (FooterRefresh, FooterTryAgain, MrecRefresh, MrecTryAgain, InterstitialTryAgain,
                       RewardedTryAgain))
BOOST_DESCRIBE_STRUCT(AdsRemoteConfigData, (),
                      (MediationType, MinDaysSinceInstall, MinGamesStartedSinceInstall, MinAppLaunchesSinceInstall,
                       MinSecondsBetweenInterstitials, NewGameInterstitialProbability,
                       EndGameBeforeResultsInterstitialProbability, EndGameAfterResultsInterstitialProbability,
                       EndRoundBeforeResultsInterstitialProbability, EndRoundAfterResultsInterstitialProbability,
                       CloseMenuInterstitialProbability, BackToMainMenuInterstitialProbability,
                       BackFromBackgroundInterstitialProbability, InterstitialEvents, InterstitialProbabilities,
                       AndroidInterstitialAdUnit, IPhoneInterstitialAdUnit, IPadInterstitialAdUnit, ShowBanners,
                       ShowMrec, ShowInterstitial, ShowRewarded, Timers))

} // namespace Tessel
