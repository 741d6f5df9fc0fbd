// The two namings of the kinds of ad that travel through the framework's events, and the moments for an interstitial.
#pragma once

#include <boost/describe/enum.hpp>

namespace Tessel
{

enum class ZtAdType
{
    Interstitial,
    RewardedVideo,
    MediumRect,
    Banner
};
BOOST_DESCRIBE_ENUM(ZtAdType, Interstitial, RewardedVideo, MediumRect, Banner)

enum class AdvertisementType
{
    Banner,
    Interstitial,
    MediumRect,
    Rewarded,
    FastRewarded
};
BOOST_DESCRIBE_ENUM(AdvertisementType, Banner, Interstitial, MediumRect, Rewarded, FastRewarded)

enum class InterstitialShowEvent
{
    NewGame,
    EndGameBeforeResults,
    EndGameAfterResults,
    EndRoundBeforeResults,
    EndRoundAfterResults,
    CloseMenu,
    BackFromBackground,
    BackToMainMenu
};
BOOST_DESCRIBE_ENUM(InterstitialShowEvent, NewGame, EndGameBeforeResults, EndGameAfterResults, EndRoundBeforeResults,
                    EndRoundAfterResults, CloseMenu, BackFromBackground, BackToMainMenu)

} // namespace Tessel
