// Every id, parameter and property here is a contract with the dashboards: never rename one.
#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/routines/Routine.h"
#include "engine/text/Text.h"
#include "platform/Sdk.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"
#include "platform/firebase/IFirebaseAnalyticsSdk.h"

namespace Tessel::Analytics
{
namespace
{

using namespace AnalyticsSystem;

// The text comes from the GetAnalyticsName overload for the enum, so a new enum used in an event
// needs one as well.
template <class Enum>
std::string Name(Enum value)
{
    return GetAnalyticsName(value);
}

/// Fills a format with the analytics names of the values.
template <class... Enums>
std::string Id(std::string_view format, Enums... values)
{
    // The format is a run-time value, so fmt checks it only when the call is made: a placeholder
    // with no matching value, such as {2} with two values, throws fmt::format_error.
    return fmt::format(fmt::runtime(format), Name(values)...);
}

// A std::exception from a subscriber ends here in the log, so a failing listener does not break
// the code that reported the screen or the game.
template <class Value>
void Notify(const Engine::Event<Value>& event, Value value)
{
    try
    {
        event.Raise(value);
    }
    catch (const std::exception& error)
    {
        Debug::LogException(error);
    }
}

// Shared by both consent events, which keeps their type values alike.
Parameters ConsentType(bool isConsentGiven)
{
    return {{"type", isConsentGiven ? "consent" : "no_consent"}};
}

// Takes the parameters by value because the routine outlives the call that starts it; a reference
// would dangle after the first co_await.
Engine::Routine SendCloudSyncOnceStarted(Parameters parameters)
{
    // Waits before it looks, so the event leaves at least a second after the start even when the
    // manager already exists. It then looks again each second without limit, since Send would drop
    // an event that came before the manager.
    do
        co_await Engine::RealTime(std::chrono::seconds(1));
    while (!ManagerExists());
    Send(Group::CloudData, "zt_cloud_sync_first_open", parameters);
}

} // namespace

// Advertising

void SendAdAnalytics(AdvertisementType type, AdvertisementEvent eventType)
{
    // Screen and mode are the shared current values that ShowScreen, GameMode and RoundMode set,
    // so those calls have to come before the ad they should describe.
    Advertisement(type, eventType, CurrentAppScreen(), CurrentGameMode());
}

// One step of an ad yields three events in the same group: zt_ads with all details as parameters,
// an id made of type and event, and a longer id that adds the screen.
void Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, Tessel::GameMode mode)
{
    // Rewarded ads have a group of their own, so they can be muted apart from the others.
    const char* group = ads == AdvertisementType::Rewarded ? Group::AdsRewarded : Group::Ads;
    Send(group, "zt_ads",
         {{"type", Name(ads)}, {"event", Name(adsEvent)}, {"screen", Name(screen)}, {"mode", Name(mode)}});
    SendFlattened(group, Id("zt_ads_{0}_{1}", ads, adsEvent));
    // The mode joins the id only on the Game screen, which makes four parts instead of three. The
    // zt_ads event carries the mode on every screen.
    SendFlattened(group, screen == AppScreen::Game ? Id("zt_ads_{0}_{1}_{2}_{3}", ads, adsEvent, screen, mode)
                                                   : Id("zt_ads_{0}_{1}_{2}", ads, adsEvent, screen));
}

// Goes straight to the Firebase SDK and past Manager, so neither muted groups nor
// UseFirebaseProvider apply. The revenue stays a number, with its currency beside it.
void SendAdImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnit,
                      const std::string& adFormat, double revenue, const std::string& currency)
{
    const std::vector<Platform::FirebaseParameter> parameters{{"ad_platform", adPlatform}, {"ad_source", adSource},
                                                              {"ad_unit_name", adUnit},    {"ad_format", adFormat},
                                                              {"value", revenue},          {"currency", currency}};
    Platform::Sdk<Platform::IFirebaseAnalyticsSdk>().LogEvent("ad_impression", parameters);
}

// Also bypasses Manager. The mediation is given as Google AdMob whatever the ad network.
void LogAppsFlyerAdRevenue(const std::string& adNetwork, double eventRevenue, const std::string& revenueCurrency,
                           const std::map<std::string, std::string>& additionalParameters)
{
    Platform::Sdk<Platform::IAppsFlyerAdRevenueSdk>().LogAdRevenue(
        adNetwork, Platform::MediationNetworkType::GoogleAdMob, eventRevenue, revenueCurrency, additionalParameters);
}

// The game

void ShowScreen(AppScreen screen)
{
    // Set before anything is sent or raised, so a subscriber that asks for the current screen gets
    // the new one.
    SetCurrentAppScreen(screen);
    Send(Group::Game, "zt_screen_show", {{"screen", Name(screen)}});
    SendFlattened(Group::Game, Id("zt_screen_{0}_show", screen));
    Notify(OnShowScreen(), screen);
}

// Sends the general zt_game event without the extra parameters, then an event with its own id that
// carries them, and last tells the subscribers.
void Game(GameEvent gameEvent, int score, const Parameters& extraParams)
{
    Parameters details = extraParams;
    // A game that starts has no score worth detailing, yet zt_game still sends it. With score 120
    // and one extra parameter, Finish gets the score and then the extra, Start only the extra.
    // Being first matters if the extras hold a "score" too, as FacebookProvider keeps the first of
    // equal ids.
    if (gameEvent != GameEvent::Start)
        details.emplace(details.begin(), "score", score);

    Send(Group::Game, "zt_game", {{"event", Name(gameEvent)}, {"score", score}});
    Send(Group::Game, Id("zt_game_{0}", gameEvent), details);
    Notify(OnGame(), gameEvent);
}

// Stores the mode for later ad events. In this namespace the function hides the enum of the same
// name, so the type has to be written Tessel::GameMode.
void GameMode(Tessel::GameMode mode, GameEvent gameEvent, int score)
{
    SetCurrentGameMode(mode);
    Send(Group::Game, "zt_game_mode", {{"mode", Name(mode)}, {"event", Name(gameEvent)}, {"score", score}});
    SendFlattened(Group::Game, Id("zt_game_{0}_{1}", mode, gameEvent));
}

// Unlike Game, this raises nothing for subscribers. The score is only in the main event, not in
// the flattened one.
void Round(GameEvent gameEvent, int score)
{
    Send(Group::Game, "zt_round", {{"event", Name(gameEvent)}, {"score", score}});
    SendFlattened(Group::Game, Id("zt_round_{0}", gameEvent));
}

// Stores the mode as GameMode does, so ads shown during the round are reported with it.
void RoundMode(Tessel::GameMode mode, GameEvent gameEvent, int score)
{
    SetCurrentGameMode(mode);
    Send(Group::Game, "zt_round_mode", {{"mode", Name(mode)}, {"event", Name(gameEvent)}, {"score", score}});
    SendFlattened(Group::Game, Id("zt_round_{0}_{1}", mode, gameEvent));
}

// Leaves the current mode alone, unlike RoundMode. The date travels as the parameter "id" and
// stays out of the flattened id, which would otherwise be a new one for each date.
void DailyChallenge(Tessel::GameMode mode, GameEvent gameEvent, const std::string& date)
{
    Send(Group::Game, "zt_daily_challenge", {{"mode", Name(mode)}, {"event", Name(gameEvent)}, {"id", date}});
    SendFlattened(Group::Game, Id("zt_daily_challenge_{0}_{1}", mode, gameEvent));
}

// The property holds the latest choice for this item, while the event marks each choice. itemName
// is plain text, so fmt::format is used directly: Id takes only values that have an analytics
// name.
void UseTheme(ThemeItem item, const std::string& itemName)
{
    SetProperty(Id("zt_theme_{0}", item), itemName);
    SendFlattened(Group::Game, fmt::format("zt_theme_{0}_{1}", Name(item), itemName));
}

void UseTheme(ThemeItem item, int value)
{
    UseTheme(item, std::to_string(value));
}

// Takes the score first and the event second, the reverse of Game, and passes no extra parameters.
void SendGameEventTessel(int playerScore, GameEvent gameEventType)
{
    Game(gameEventType, playerScore);
}

void SendRoundEventTessel(GameEvent gameEvent, int playerScore)
{
    Round(gameEvent, playerScore);
}

// The application, its options and the tutorial

void NotificationPermissionAllowed()
{
    // The property keeps the latest answer with the user; the event marks the moment it was given.
    SetProperty("zt_notif_permission", Engine::BoolText(true));
    SendFlattened(Group::Application, "zt_notification_permission_granted");
}

void NotificationPermissionDenied()
{
    SetProperty("zt_notif_permission", Engine::BoolText(false));
    SendFlattened(Group::Application, "zt_notification_permission_not_granted");
}

void AppOpenedByNotification(int openNumber)
{
    // The number is kept only in the property, as a flattened event has no parameters.
    SetProperty("zt_open_app_by_notif", std::to_string(openNumber));
    SendFlattened(Group::Application, "zt_app_opened_by_notification");
}

void ExtraRoll(bool isEnabled)
{
    // The property follows both states, but only switching off has an event.
    SetProperty("zt_extra_roll_enabled", Engine::BoolText(isEnabled));
    if (!isEnabled)
        SendFlattened(Group::Options, "zt_extra_roll_disable");
}

// The three tutorial calls share the id zt_tutorial and differ in "action". Opening adds a source,
// skipping adds a screen, and finishing adds neither.
void TutorialOpen(TutorialSource source)
{
    Send(Group::Tutorial, "zt_tutorial", {{"action", Name(TutorialAction::Open)}, {"source", Name(source)}});
    SendFlattened(Group::Tutorial, Id("zt_tutorial_{0}_{1}", TutorialAction::Open, source));
}

void TutorialFinish()
{
    Send(Group::Tutorial, "zt_tutorial", {{"action", Name(TutorialAction::Finish)}});
    SendFlattened(Group::Tutorial, Id("zt_tutorial_{0}", TutorialAction::Finish));
}

void TutorialSkip(TutorialScreen screen)
{
    Send(Group::Tutorial, "zt_tutorial", {{"action", Name(TutorialAction::Skip)}, {"screen", Name(screen)}});
    SendFlattened(Group::Tutorial, Id("zt_tutorial_{0}_{1}", TutorialAction::Skip, screen));
}

// Consent, attribution and cloud data

void SendConsentAnalytic(bool isConsentGiven)
{
    // Uses SendOrCacheEvent because Send drops whatever comes before Initialize, and the consent
    // answer may come that early.
    SendOrCacheEvent(Group::Consent, "zt_targeted_ads", ConsentType(isConsentGiven));
}

void SendConsentSettingsAnalytic(bool isConsentGiven)
{
    SendOrCacheEvent(Group::Consent, "zt_targeted_ads_settings", ConsentType(isConsentGiven));
}

// Keeps the order of the pairs and any repeated key.
void SendAppsFlyerCampaignEvent(const std::vector<std::pair<std::string, std::string>>& paramDict)
{
    Parameters parameters;
    for (const auto& [key, value] : paramDict)
        parameters.emplace_back(key, value);
    SendOrCacheEvent(Group::AppsFlyer, "zt_attribution", std::move(parameters));
}

void SendFirstTimeCloudSync(std::vector<std::pair<std::string, int>> parameters)
{
    constexpr std::size_t SentAsText = 2;
    Parameters converted;
    // The size before the insertion is the index of the pair, so the first two numbers go as text
    // and the rest as integers: 5, 6, 7 become "5", "6" and 7.
    for (auto& [name, number] : parameters)
        converted.push_back(converted.size() < SentAsText ? Parameter(std::move(name), std::to_string(number))
                                                          : Parameter(std::move(name), number));
    // An empty list starts no routine, so nothing is reported.
    if (!converted.empty())
        Engine::StartRoutine(Engine::Runtime::Current(), SendCloudSyncOnceStarted(std::move(converted)));
}

} // namespace Tessel::Analytics
