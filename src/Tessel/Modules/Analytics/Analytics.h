// Through this the game and the framework report what happens. Any of it may be called at any time on the main thread:
// before Initialize a report is lost, unless it is marked as cached or as direct.
#pragma once

#include "Tessel/Modules/Analytics/AnalyticsConfig.h"
#include "Tessel/Modules/Analytics/AnalyticsNames.h"
#include "Tessel/Modules/Analytics/Parameter.h"
#include "engine/core/Event.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Tessel
{

class FacebookManager;
class IModuleStatus;
class IRemoteConfig;

namespace AnalyticsSystem
{
class IProvider;
}

namespace Analytics
{

using AnalyticsSystem::Parameter;
using AnalyticsSystem::Parameters;

// Life cycle

/// Starts analytics once. Without a Facebook manager only Firebase is told.
void Initialize(IRemoteConfig& remoteConfig, FacebookManager* facebookManager, AnalyticsConfig config = {});
void Dispose();
bool ManagerExists();
/// Every provider's initialization has ended, well or badly.
bool IsReady();
std::vector<const AnalyticsSystem::IProvider*> NotInitializedProviders();
/// Null before Initialize.
IModuleStatus* ModuleSatatusProvider();

AppScreen CurrentAppScreen();
void SetCurrentAppScreen(AppScreen screen);
Tessel::GameMode CurrentGameMode();
void SetCurrentGameMode(Tessel::GameMode mode);

/// These two are raised after their events, whether analytics is started or not.
Engine::Event<AppScreen>& OnShowScreen();
Engine::Event<GameEvent>& OnGame();
Engine::Event<>& OnDispose();

/// For what must not be lost: before Initialize the event waits in memory.
void SendOrCacheEvent(std::string group, std::string eventId, Parameters parameters);

// Advertising

/// On the current screen and in the current mode.
void SendAdAnalytics(AdvertisementType type, AdvertisementEvent eventType);
void Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, Tessel::GameMode mode);
/// Direct to Firebase.
void SendAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnit,
                      const std::string& adFormat, double revenue, const std::string& currency);
/// Direct to AppsFlyer.
void LogAppsFlyerAdRevenue(const std::string& adNetwork, double eventRevenue, const std::string& revenueCurrency,
                           const std::map<std::string, std::string>& additionalParameters = {});

// The game

void ShowScreen(AppScreen screen);
void Game(GameEvent gameEvent, int score, const Parameters& extraParams = {});
void GameMode(Tessel::GameMode mode, GameEvent gameEvent, int score);
void Round(GameEvent gameEvent, int score);
void RoundMode(Tessel::GameMode mode, GameEvent gameEvent, int score);
void DailyChallenge(Tessel::GameMode mode, GameEvent gameEvent, const std::string& date);
void UseTheme(ThemeItem item, const std::string& itemName);
void UseTheme(ThemeItem item, int value);
void SendGameEventTessel(int playerScore, GameEvent gameEventType);
void SendRoundEventTessel(GameEvent gameEvent, int playerScore);

// The application, its options and the tutorial

void NotificationPermissionAllowed();
void NotificationPermissionDenied();
void AppOpenedByNotification(int openNumber);
void ExtraRoll(bool isEnabled);
void TutorialOpen(TutorialSource source);
void TutorialFinish();
void TutorialSkip(TutorialScreen screen);

// Consent, attribution and cloud data

/// These three are cached.
void SendConsentAnalytic(bool isConsentGiven);
void SendConsentSettingsAnalytic(bool isConsentGiven);
void SendAppsFlyerCampaignEvent(const std::vector<std::pair<std::string, std::string>>& paramDict);
/// Takes five named numbers, and waits for analytics to start.
void SendFirstTimeCloudSync(std::vector<std::pair<std::string, int>> parameters);

// Cross-promotion. What these tell AppsFlyer is direct.

void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      const std::string& mediaName);
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      CrossPromoMediaTypes crossPromoMedia);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, const std::string& mediaName,
                                 bool openStore);
void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                 CrossPromoMediaTypes crossPromoMedia, bool openStore);
void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom);
void CrossPromotionStoreShow(const std::string& openedFrom);
void CrossPromotionStoreShowNoAction(const std::string& openedFrom);
void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom);

/// The campaign of a kind of media; empty for a kind that has none.
std::string GetMediaName(CrossPromoMediaTypes media);
std::string CrossPromotionCampaignStore();
std::string CrossPromotionCampaignVideo();
std::string CrossPromotionCampaignBanner();
std::string CrossPromotionCampaignText();
std::string CrossPromotionCampaignSettingsButtonIcon();
std::string CrossPromotionCampaignUnknown();
std::string CrossPromotionCampaignIcon();
std::string CrossPromotionCampaignVideoAppodeal();
std::string CrossPromotionCampaignMoreGamesPanelIcons();

} // namespace Analytics
} // namespace Tessel
