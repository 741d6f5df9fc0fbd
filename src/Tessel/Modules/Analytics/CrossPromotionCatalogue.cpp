// The events about the maker's other games. AppsFlyer hears of them directly, whether analytics is started or not.
#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/Modules/Analytics/Reporting.h"
#include "Tessel/Modules/AppsFlyer/AppsFlyerManager.h"
#include "Tessel/diagnostics/Debug.h"
#include "platform/Sdk.h"
#include "platform/appsflyer/IAppsFlyerSdk.h"

namespace Tessel::Analytics
{
namespace
{

using namespace AnalyticsSystem;

// Decides two things below: which store id is used and whether the trackID parameter is added.
bool IsIos()
{
    return Engine::Device().platform == Engine::RuntimePlatform::IOS;
}

// Joins the running game's package id and the suffix with nothing between, so each suffix brings
// its own hyphen: a package id of my.game with "-store" gives my.game-store.
std::string Campaign(const char* suffix)
{
    return Engine::Build().packageId + suffix;
}

// Replaces only an empty name. The result "Unknown" is not the same as
// CrossPromotionCampaignUnknown, which starts with the package id.
std::string OrUnknown(const std::string& name)
{
    return name.empty() ? "Unknown" : name;
}

/// The id by which this platform's store knows the game. Empty when there is nothing to report.
std::string TargetId(const std::string& appId, const std::string& trackId)
{
    // On iOS an empty appId yields an empty id even when trackId is set, and an empty trackId does
    // so too. With appId "a" and trackId "7", iOS gives "7" and any other platform "a".
    return IsIos() && !appId.empty() ? trackId : appId;
}

// The campaign goes in twice, under "media" and "compaign". On iOS the order is trackID, appID,
// media, compaign; elsewhere there is no trackID.
Parameters GetParameters(const std::string& appId, const std::string& trackId, const std::string& campaign)
{
    // The dashboards know the last one by this spelling.
    Parameters parameters{{"appID", appId}, {"media", campaign}, {"compaign", campaign}};
    if (IsIos())
        parameters.emplace(parameters.begin(), "trackID", trackId);
    return parameters;
}

// Each parameter must hold text: value() throws for an absent one and std::get for a number. The
// log line is built first, so in either case the event would not be sent.
void Report(const std::string& eventId, const Parameters& parameters)
{
    std::string line = eventId;
    for (const Parameter& parameter : parameters)
        line += fmt::format(" {}: {}", parameter.Id, std::get<std::string>(parameter.Value.value()));
    // Written before Send, so the log shows the event even when its group is muted or analytics is
    // not started.
    Debug::Log(line);
    Send(Group::CrossPromotion, eventId, parameters);
}

// Calls the SDK without passing through Send, so muting the cross_promotion group does not hold
// this back.
void RecordImpression(const std::string& id, const std::string& campaign, const Platform::AppsFlyerValues& values = {})
{
    Platform::Sdk<Platform::IAppsFlyerSdk>().RecordCrossPromoteImpression(id, campaign, values);
}

// Attribution and the opening of the store are one SDK call, which also receives the
// AppsFlyerManager instance.
void OpenStore(const std::string& id, const std::string& campaign, const Platform::AppsFlyerValues& values = {})
{
    Platform::Sdk<Platform::IAppsFlyerSdk>().AttributeAndOpenStore(id, campaign, values, AppsFlyerManager::Instance());
}

} // namespace

// AppsFlyer gets the one id that TargetId chose, while the event carries the ids as they were
// given. Without a target neither hears of it, for instance on iOS with no trackId.
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      const std::string& mediaName)
{
    const std::string target = TargetId(appId, trackId);
    if (target.empty())
        return;
    RecordImpression(target, OrUnknown(mediaName));
    Report("zt_cp_impression", GetParameters(appId, trackId, OrUnknown(mediaName)));
}

// A media type that GetMediaName does not list becomes an empty name, which the text overload
// turns into "Unknown".
void CrossPromotionResourceImpression(const std::string& appId, const std::string& trackId,
                                      CrossPromoMediaTypes crossPromoMedia)
{
    CrossPromotionResourceImpression(appId, trackId, GetMediaName(crossPromoMedia));
}

void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId, const std::string& mediaName,
                                 bool openStore)
{
    const std::string target = TargetId(appId, trackId);
    if (target.empty())
        return;
    // Without openStore AppsFlyer is not told of the click, and only the event is reported.
    if (openStore)
        OpenStore(target, OrUnknown(mediaName));
    Report("zt_cp_click", GetParameters(appId, trackId, OrUnknown(mediaName)));
}

void CrossPromotionResourceClick(const std::string& appId, const std::string& trackId,
                                 CrossPromoMediaTypes crossPromoMedia, bool openStore)
{
    CrossPromotionResourceClick(appId, trackId, GetMediaName(crossPromoMedia), openStore);
}

// The caller's appId goes out unchanged on either platform, as no track id is passed in. AppsFlyer
// and the event both get openedFrom under the same key.
void CrossPromotionStoreImpression(const std::string& appId, const std::string& openedFrom)
{
    RecordImpression(appId, CrossPromotionCampaignStore(), {{"opened_from", openedFrom}});
    Report("zt_cp_store_app_impression", {{"appID", appId}, {"opened_from", openedFrom}});
}

void CrossPromotionStoreClick(const std::string& appId, const std::string& openedFrom)
{
    // The store is opened before the event is reported, the same order as in
    // CrossPromotionResourceClick.
    OpenStore(appId, CrossPromotionCampaignStore(), {{"opened_from", openedFrom}});
    Report("zt_cp_store_app_click", {{"appID", appId}, {"opened_from", openedFrom}});
}

// No game id is involved, so AppsFlyer is not called.
void CrossPromotionStoreShow(const std::string& openedFrom)
{
    Report("zt_cp_store_show", {{"opened_from", openedFrom}});
}

void CrossPromotionStoreShowNoAction(const std::string& openedFrom)
{
    Report("zt_cp_store_show_no_action", {{"opened_from", openedFrom}});
}

// An empty appId drops the event, while an empty openedFrom is reported as "Unknown".
void CrossPromotionMoreGamesButtonClicked(const std::string& appId, const std::string& openedFrom)
{
    if (!appId.empty())
        Report("zt_cp_more_games_button_click", {{"appID", appId}, {"opened_from", OrUnknown(openedFrom)}});
}

// clang-format off
std::string CrossPromotionCampaignStore()               { return Campaign("-store"); }
std::string CrossPromotionCampaignVideo()               { return Campaign("-video"); }
std::string CrossPromotionCampaignBanner()              { return Campaign("-banner"); }
std::string CrossPromotionCampaignText()                { return Campaign("-text"); }
std::string CrossPromotionCampaignSettingsButtonIcon()  { return Campaign("-settings-button-icon"); }
std::string CrossPromotionCampaignUnknown()             { return Campaign("-unknown"); }
std::string CrossPromotionCampaignIcon()                { return Campaign("-icon"); }
// No case of GetMediaName returns this campaign, so a caller has to ask for it by name.
std::string CrossPromotionCampaignVideoAppodeal()       { return Campaign("-video-appodeal"); }
std::string CrossPromotionCampaignMoreGamesPanelIcons() { return Campaign("-more-games-panel-icons"); }

std::string GetMediaName(CrossPromoMediaTypes media)
{
    using enum CrossPromoMediaTypes;
    switch (media)
    {
    // Unknown is a listed type with a campaign of its own, such as my.game-unknown.
    case Unknown:             return CrossPromotionCampaignUnknown();
    case VideoPopup:          return CrossPromotionCampaignVideo();
    case Banner:              return CrossPromotionCampaignBanner();
    case Icon:                return CrossPromotionCampaignIcon();
    case Text:                return CrossPromotionCampaignText();
    case SettingsButtonIcon:  return CrossPromotionCampaignSettingsButtonIcon();
    case MoreGamesPanelIcons: return CrossPromotionCampaignMoreGamesPanelIcons();
    default:                  return {};
    }
}
// clang-format on

} // namespace Tessel::Analytics
