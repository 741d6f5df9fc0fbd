// The enumerations that events carry, and the names under which dashboards know their values.
#pragma once

#include "Tessel/events/AdTypes.h"

#include <boost/describe/enum.hpp>

#include <string>

namespace Tessel
{

BOOST_DEFINE_ENUM_CLASS(AppScreen, Game, EndGame, EndRound, Pause, Settings, Store, Restart)
BOOST_DEFINE_ENUM_CLASS(GameEvent, Start, Finish, Win, Lose)
BOOST_DEFINE_ENUM_CLASS(GameMode, Default)
BOOST_DEFINE_ENUM_CLASS(AdvertisementEvent, Click, Show, Close, Impression)
BOOST_DEFINE_ENUM_CLASS(ThemeItem, CardBack, Background)
BOOST_DEFINE_ENUM_CLASS(TutorialAction, Open, Finish, Skip)
BOOST_DEFINE_ENUM_CLASS(TutorialSource, FirstOpen, Menu)
BOOST_DEFINE_ENUM_CLASS(TutorialScreen, Screen1, Screen2)

/// Never sent by name: each stands for a campaign.
BOOST_DEFINE_ENUM_CLASS(CrossPromoMediaTypes, Unknown, VideoPopup, Banner, Icon, Text, SettingsButtonIcon,
                        MoreGamesPanelIcons, MiniStorePainelIcons)

/// The value's tag; without one its name in lower case, and without a name its number.
std::string GetAnalyticsName(AppScreen value);
std::string GetAnalyticsName(GameEvent value);
std::string GetAnalyticsName(GameMode value);
std::string GetAnalyticsName(AdvertisementType value);
std::string GetAnalyticsName(AdvertisementEvent value);
std::string GetAnalyticsName(ThemeItem value);
std::string GetAnalyticsName(TutorialAction value);
std::string GetAnalyticsName(TutorialSource value);
std::string GetAnalyticsName(TutorialScreen value);

} // namespace Tessel
