/*
 * Supplies the contents of the ads debug page: one general data page and one for each of four ad
 * kinds. Rows and buttons are mostly callbacks that look up the Ads instance, its mediation or an
 * ad wrapper when they run, so a page can be filled before those exist and picks them up later.
 * The kinds share AKindDebugPageData, which is driven by a Kind record and adds the statistics,
 * event counters, unit ids and bans. Many callbacks capture the data page itself, so it must
 * outlive the rows it added.
 */
#include "Tessel/Modules/Advertisement/qa/AdsDebugPageData.h"

#include "Tessel/Modules/Advertisement/Ads.h"
#include "Tessel/Modules/Advertisement/admob/AdmobMediationBridge.h"
#include "Tessel/Modules/Advertisement/revenue/AdsStats.h"
#include "Tessel/Modules/Advertisement/ui/AdsUi.h"
#include "Tessel/Modules/Advertisement/ui/BlockerActivator.h"
#include "Tessel/Modules/Advertisement/ui/TimerDebugger.h"
#include "Tessel/Utilities/StringExtensions.h"
#include "Tessel/Utilities/UiUtilities.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Tessel
{
namespace
{

using UiUtilities::AppendValue;
using Counters = EventManager::Counters;

// Null both before the Ads instance exists and while that instance has no mediation, so callers
// need a single check.
IAdsMediation* Mediation()
{
    return Ads::UnsafeInstance() ? Ads::UnsafeInstance()->GetMediation() : nullptr;
}

/// A button's action on something that may not exist.
template <class Target, class Act>
Engine::Action On(Target* (*find)(), Act act)
{
    // Copies the finder and not its result, so the target is looked up at each press. std::invoke
    // lets act be a member function such as &FooterAd::Show or a callable that takes the target by
    // reference.
    return [=] {
        if (Target* target = find())
            std::invoke(act, *target);
    };
}

// Calls info only once both the Ads instance and its mediation exist, so info may use them without
// checks of its own. Until then the text says which of the two is lacking.
std::string InfoOrStatus(const std::function<std::string(const Ads&)>& info)
{
    if (!Ads::UnsafeInstance())
        return ColorUtilities::ToGray("STATUS: Ads module not instantiated");
    return ColorUtilities::ToGray(Mediation() ? info(*Ads::UnsafeInstance()) : "STATUS: Mediation not initialized");
}

class GeneralAdsDebugPageData final : public AAdsDebugPageData
{
public:
    std::string Name() const override { return "General"; }

    void PopulatePage(DebugMenuPage& page) override
    {
        // Amounts are in millionths of a dollar: 1'000'000 is $1, 100'000 is $0.10 and 10'000 is
        // $0.01. The event is emitted through the shared EventManager as a rewarded video in USD,
        // with no ad shown.
        const auto pay = [](std::int64_t micros) {
            return [=] { EventManager::Instance().EmitAdPaidEvent(ZtAdType::RewardedVideo, micros, "USD", "dummy"); };
        };
        page.AddButton("Add $1 to LTV", pay(1'000'000));
        page.AddButton("Add $0.1 to LTV", pay(100'000), true);
        page.AddButton("Add $0.01 to LTV", pay(10'000), true);
        // The callback drops the toggle's new value, since ToggleVisibility takes none. The
        // starting position is read from the blocker once, when the page is filled.
        page.AddToggle("Fullscreen blocker visible", Blocker() && Blocker()->IsDebugViewOn(),
                       [](bool) { On(Blocker, &BlockerActivator::ToggleVisibility)(); });
        page.AddToggle("Show Ad Timers", _timers && _timers->IsActiveSelf(), [this](bool shown) { ShowTimers(shown); });

        page.AddLongText("", [] { return InfoOrStatus(Versions); });
        page.AddLongText("Permissions", [] {
            return Ads::UnsafeInstance() ? Ads::UnsafeInstance()->GetAdsPermissions().ToString() : "";
        });
        page.AddLongText("Stats", [] { return Ads::UnsafeInstance() ? Stats(Ads::UnsafeInstance()->Stats()) : ""; });
        page.AddLongText("Configs", Probabilities);
        page.AddText("Is test device:",
                     [] { return Mediation() ? Engine::BoolText(Mediation()->IsTestModeEnabled()) : ""; });
        // The flag is flipped first and then passed on; in the other order the update would run
        // with the old setting.
        page.AddButton("Switch test device status", On(Mediation, [](IAdsMediation& mediation) {
                           mediation.SetTestModeEnabled(!mediation.IsTestModeEnabled());
                           mediation.UpdateTestDeviceStatus();
                       }));
        page.AddButton("Open Ad Debugger", "OpenAdDebugger", AdsDebugPageCommons::OpenAdDebugger);
    }

private:
    static BlockerActivator* Blocker()
    {
        // The UI and the blocker can each be missing, so every step of the chain is checked and
        // any gap ends in null.
        const AdsUi* ui = Ads::UnsafeInstance() ? Ads::UnsafeInstance()->GetAdsUi() : nullptr;
        return ui ? ui->GetBlocker() : nullptr;
    }

    static std::string Versions(const Ads& ads)
    {
        std::string text;
        AppendValue(text, "MediationVersion", ads.MediationVersionString());
        AppendValue(text, "ExtraVersion", ads.MediationExtraVersionString());
        // The adapter status is read from the AdMob bridge singleton, while the two version rows
        // above come from the Ads object.
        return text + "Adapters Status\n" + Bridge::AdmobMediation::Instance().AdaptersStatus();
    }

    static std::string Stats(const AdsStats& stats)
    {
        std::string text;
        AppendValue(text, "ImpressionsOfAllAds", stats.GetImpressionsOfAllAds());
        AppendValue(text, "DesiredImpressionOfAllAds", stats.GetDesiredImpressionOfAllAds());
        AppendValue(text, "SuccessShowRatioOfAllAds", stats.GetSuccessShowRatioOfAllAds());
        // The argument text += '\n' appends a line break first and then yields text itself, so the
        // LTV row is set apart from the impression rows.
        AppendValue(text += '\n', "Cumulative LTV", stats.CumulativeLtv());
        return text;
    }

    static std::string Probabilities()
    {
        const AdsConfig* config = Ads::UnsafeInstance() ? Ads::UnsafeInstance()->Config() : nullptr;
        if (!config)
            return "Config not yet loaded";

        using enum InterstitialShowEvent;
        std::string text = "Interstitial Probabilities:";
        // The moments are listed by hand, so a new InterstitialShowEvent value stays off this page
        // until it is added here.
        for (const auto moment : {NewGame, EndGameBeforeResults, EndGameAfterResults, BackFromBackground, CloseMenu,
                                  EndRoundBeforeResults, EndRoundAfterResults, BackToMainMenu})
            text += fmt::format("\n{}: {}", Engine::EnumName(moment),
                                config->RemoteData.GetInterstitialProbability(moment));
        return text;
    }

    void ShowTimers(bool shown)
    {
        // The debugger object is made on first use and then kept. Hiding merely deactivates it, so
        // later switches reuse the same persistent object.
        if (!_timers)
            _timers = &Engine::Scenes().CreatePersistentObject("TimerDebugger").Add<TimerDebugger>().GetObject();
        _timers->SetActive(shown);
    }

    Engine::Handle<Engine::SceneObject> _timers;
};

/// What the pages of the four kinds have in common.
class AKindDebugPageData : public AAdsDebugPageData
{
public:
    std::string Name() const final { return _kind.name; }

    // The info callback ignores the Ads argument because UnitInfo finds its unit through the
    // kind's wrapper. InfoOrStatus is still needed for the status texts shown before mediation
    // exists.
    std::string CommonlyNeededInfo() const final
    {
        return InfoOrStatus([this](const Ads&) { return UnitInfo(); });
    }

protected:
    /// Each place has its own spelling of the kind.
    struct Kind
    {
        // Selects the statistics and the bans, and decides whether the fast rewarded id is shown.
        // The strings below are labels only. For the mrec they give the title "Mrec", the row
        // "MRec Loaded" and the row "MediumRect Impressions".
        ZtAdType type;
        std::string name;
        std::string inStatus;
        std::string inInfo;
        std::string inStats;
        // A finder, not a stored pointer, because the wrapper may be missing when the page is
        // built.
        std::function<const IAdWrapper*()> wrapper;
    };

    /// An entry without a counter is an empty line.
    using EventLines = std::vector<std::pair<const char*, int Counters::*>>;

    explicit AKindDebugPageData(Kind kind) : _kind(std::move(kind)) {}

    // Used by the mrec, interstitial and rewarded pages; the footer page leaves it out. The rows
    // are blank while there is no Ads instance.
    void AddStats(DebugMenuPage& page) const
    {
        page.AddLongText("Stats", [this] {
            std::string text;
            if (const Ads* ads = Ads::UnsafeInstance())
            {
                AppendValue(text, _kind.inStats + " Impressions", ads->Stats().GetTotalImpressionsOfAdType(_kind.type));
                AppendValue(text, _kind.inStats + " Desired Impressions",
                            ads->Stats().GetTotalDesiredImpressionsOfAdType(_kind.type));
                AppendValue(text, _kind.inStats + " Show Ratio", ads->Stats().GetSuccessShowRatioOfAdType(_kind.type));
            }
            return text;
        });
    }

    void AddEventsIdsAndBans(DebugMenuPage& page, EventLines events) const
    {
        // The list moves into the callback because the callback reads it after this method has
        // returned. Each entry holds a pointer to a member of Counters, so the current count is
        // fetched whenever the text is built.
        page.AddLongText("Events", [events = std::move(events)] {
            std::string text;
            // An entry written as {} has a null member pointer. It must take the line-break
            // branch, since reading a counter through it would be undefined.
            for (const auto& [name, counter] : events)
                counter ? AppendValue(text, name, EventManager::Instance().GetCounters().*counter)
                        : text.push_back('\n');
            return text;
        });
        page.AddLongText("Current Ad Unit Ids", [this] { return UnitIds(); });
        page.AddLongText("Ad Bans", [this] { return GetAdBans(); });
    }

private:
    // Null when the wrapper is missing and also when the wrapper holds no unit yet. Callers treat
    // both the same way.
    const IAdMediationUnit* Unit() const { return _kind.wrapper() ? _kind.wrapper()->GetUnit() : nullptr; }

    std::string UnitInfo() const
    {
        const IAdMediationUnit* unit = Unit();
        if (!unit)
            return "STATUS: " + _kind.inStatus + " Ad not initialized";

        const std::string className = unit->MediationAdapterClassName();
        // The parentheses are required: + binds tighter than ?:, so without them the condition
        // would be a pointer, which is true, and the result would be "N/A" for any class name.
        const std::string adapter =
            "Adapter: " + (className.empty() ? "N/A" : StringExtensions::StripNamespace(className));
        std::string text;
        AppendValue(text, _kind.inInfo + " Loaded", unit->IsLoaded());
        AppendValue(text, "Previous ad info", adapter);
        // Both adapter rows use the same text. The second appears only while an ad is loaded;
        // before that, just the "Previous ad info" row is shown.
        if (unit->IsLoaded())
            AppendValue(text, _kind.inInfo + " info", adapter);
        // Visibility is a matter for units that implement IBannerUnit. For others the cast gives
        // null and the row is left out.
        if (const auto* banner = dynamic_cast<const IBannerUnit*>(unit))
            AppendValue(text, _kind.inInfo + " Visible", banner->CurrentlyVisible());
        return text;
    }

    std::string UnitIds() const
    {
        const Ads* ads = Ads::UnsafeInstance();
        if (!ads)
            return "Ads Instance is null";

        const IAdMediationUnit* unit = Unit();
        // typeid on the dereferenced unit gives its run-time type, so an empty unit can be told
        // from a working one here. Without a unit both the type and the id are blank.
        std::string text = fmt::format("Type: {}\n<b>ID of {}</b> {}", unit ? Engine::ShortTypeName(typeid(*unit)) : "",
                                       _kind.inStats, unit ? unit->AdUnitId() : "");
        // The fast id comes from the config and not from the unit, so it shows what is configured,
        // and it is blank until a config is present.
        if (_kind.type == ZtAdType::RewardedVideo)
            text += "\n<b>ID of Fast Rewarded</b> " + (ads->Config() ? ads->Config()->FastRewardedId : "");
        return text;
    }

    std::string GetAdBans() const
    {
        std::string lines;
        // Each ban brings its own leading line break, so the heading needs none after it and an
        // empty string means that there are no bans.
        for (const AdVisibilityBan& ban : AdVisibilityBanManager::BansOn(_kind.type))
            lines += '\n' + ban.ToString();
        return UiUtilities::Bold(Engine::EnumName(_kind.type) + " bans:") + (lines.empty() ? "\nNo bans added" : lines);
    }

    Kind _kind;
};

class FooterAdDebugPageData final : public AKindDebugPageData
{
public:
    FooterAdDebugPageData()
        : AKindDebugPageData({ZtAdType::Banner, "Footer", "Footer", "Footer", "Footer", Ads::Footer})
    {
    }

    void PopulatePage(DebugMenuPage& page) override
    {
        page.AddButton("Show Footer", On(Ads::Footer, &FooterAd::Show), true);
        page.AddButton("Hide footer", On(Ads::Footer, &FooterAd::Hide), true);
        page.AddButton("Show Footer Top Centered", On(Ads::Footer, &FooterAd::ShowOnTop), true);
        page.AddButton("Show Footer Bottom Centered", On(Ads::Footer, &FooterAd::ShowOnBottom), true);
        // Bans are kept by a static manager and not by the footer wrapper, so this needs no lookup
        // and works before the wrapper exists.
        page.AddButton("Remove all Footer visibility bans",
                       [] { AdVisibilityBanManager::RemoveAllBans(ZtAdType::Banner); });
        // The two {} entries put a line break before the banner counters and another before the
        // full-screen ones.
        AddEventsIdsAndBans(page, {{},
                                   {"impressionBanner", &Counters::ImpressionBanner},
                                   {"clickBanner", &Counters::ClickBanner},
                                   {},
                                   {"showFullScreenBanner", &Counters::ShowFullScreenBanner},
                                   {"closeFullScreenBanner", &Counters::CloseFullScreenBanner}});
    }
};

class MrecAdDebugPageDebugData final : public AKindDebugPageData
{
public:
    MrecAdDebugPageDebugData()
        : AKindDebugPageData({ZtAdType::MediumRect, "Mrec", "MRec", "MRec", "MediumRect", Ads::Mrec})
    {
    }

    void PopulatePage(DebugMenuPage& page) override
    {
        // The position is read at the moment of the press. The move buttons below change only the
        // stored numbers, so an mrec on screen follows after this button is pressed again.
        page.AddButton("Show mrec at custom x,y", On(Ads::Mrec, [this](MrecAd& ad) { ad.Show(_x, _y, true); }), true);
        page.AddButton("Hide mrec", On(Ads::Mrec, &MrecAd::Hide), true);
        page.AddButton("Show MRec Top Centered", On(Ads::Mrec, &MrecAd::ShowOnTop), true);
        page.AddButton("Show MRec Bottom Centered", On(Ads::Mrec, &MrecAd::ShowOnBottom), true);
        page.AddButton("Remove all Mrec visibility bans",
                       [] { AdVisibilityBanManager::RemoveAllBans(ZtAdType::MediumRect); });

        page.AddLongText(
            "Mrec Tests", [this] { return fmt::format("x: {0} y: {1}", _x, _y); }, 0);
        // The centre is worked out from the screen size at each press: 1080 by 1920 gives 540,
        // 960. The stored x and y are left as they are.
        page.AddButton("Show mrec on middle of screen with pixels", On(Ads::Mrec, [](MrecAd& ad) {
                           ad.Show(Engine::Screen().width / 2, Engine::Screen().height / 2, true);
                       }));
        // As a constant expression whose value alone is used, Step can be read in the lambdas
        // without being captured. Two presses of right and one of up take 0, 0 to x 20, y 10.
        constexpr int Step = 10;
        page.AddButton(
            "Move mrec up", [this] { _y += Step; }, true);
        page.AddButton(
            "Move mrec down", [this] { _y -= Step; }, true);
        page.AddButton(
            "Move mrec left", [this] { _x -= Step; }, true);
        page.AddButton(
            "Move mrec right", [this] { _x += Step; }, true);

        AddStats(page);
        AddEventsIdsAndBans(page, {{"impressionMrec", &Counters::ImpressionMrec}, {"clickMrec", &Counters::ClickMrec}});
    }

private:
    // Kept in the data page, which AdsDebugPage holds on to, so the position survives a switch to
    // another data page and back.
    int _x = 0;
    int _y = 0;
};

class InterstitialAdDebugPageData final : public AKindDebugPageData
{
public:
    InterstitialAdDebugPageData()
        : AKindDebugPageData({ZtAdType::Interstitial, "Interstitial", "Interstitial", "Interstitial", "Interstitial",
                              Ads::Interstitial})
    {
    }

    void PopulatePage(DebugMenuPage& page) override
    {
        page.AddButton("Show Interstitial",
                       On(Ads::Interstitial, [](InterstitialAd& ad) { ad.Show(100.0f, nullptr); }));
        // Attempts and results are counted apart here: the statistics compare desired with actual
        // impressions, and the event list has a counter for each of the two.
        AddStats(page);
        AddEventsIdsAndBans(page, {{"desiredImpressionInterstitial", &Counters::DesiredImpressionInterstitial},
                                   {"impressionInterstitial", &Counters::ImpressionInterstitial},
                                   {"clickInterstitial", &Counters::ClickInterstitial}});
    }
};

class RewardedAdDebugPageData final : public AKindDebugPageData
{
public:
    RewardedAdDebugPageData()
        : AKindDebugPageData(
              {ZtAdType::RewardedVideo, "Rewarded", "Rewarded", "RewardedVideo", "Rewarded", Ads::Rewarded})
    {
    }

    void PopulatePage(DebugMenuPage& page) override
    {
        // The actions are built anew for each press, and they only write to the log, so a finished
        // ad grants nothing to the player from here.
        page.AddButton("Show Rewarded", On(Ads::Rewarded, [](RewardedAd& ad) { ad.Show(LoggingActions()); }));
        page.AddButton("Force Show FastRewarded", On(Ads::Rewarded, ForceFast));
        AddStats(page);
        AddEventsIdsAndBans(page, {{"rewardedVideoReady", &Counters::RewardedVideoReady},
                                   {"desiredImpressionRewardedVideo", &Counters::DesiredImpressionRewardedVideo},
                                   {"impressionRewardedVideo", &Counters::ImpressionRewardedVideo},
                                   {"impressionFastRewardedVideo", &Counters::ImpressionFastRewardedVideo},
                                   {"rewardUser", &Counters::RewardUser},
                                   {"rewardCancelled", &Counters::RewardCancelled}});
    }

private:
    static RewardedAd::RewardedActions LoggingActions()
    {
        // Captures nothing, so the callbacks below can hold a copy of it after this function has
        // returned.
        const auto speed = [](bool isFast) { return std::string(isFast ? "Fast" : "Normal"); };
        return {.OnRewardUser = [] { Debug::Log("Should reward the user"); },
                .OnAdCancelled = [] { Debug::Log("Do not reward user"); },
                .OnAdShown = [=](bool isFast) { Debug::Log("Reward User from " + speed(isFast) + " rewarded"); },
                .OnAdClosed = [=](bool isFast) { Debug::Log(speed(isFast) + " rewarded ad closed"); },
                .OnFastAdFailed =
                    [](FastRewardedFailureCause cause, const std::string& error) {
                        Debug::Log(fmt::format("Error loading fast rewarded ad: cause={0}, error={1}",
                                               Engine::EnumName(cause), error));
                    }};
    }

    static void ForceFast(RewardedAd& ad)
    {
        // Starts from the ordinary logging set and adds the request callback, which the normal
        // show button leaves unset.
        RewardedAd::RewardedActions actions = LoggingActions();
        actions.OnFastAdRequested = [] { Debug::Log("Fast rewarded ad was requested"); };
        // A false result is taken to mean that no fast rewarded ad is configured. The actions have
        // been moved from by then and must not be used again.
        if (!ad.ForceShowFastRewarded(std::move(actions)))
            Debug::LogWarning("There is no fast rewarded ad in this configuration.");
    }
};

} // namespace

// The order is a contract with AdsDebugPage: it opens on the first entry, labels that one as
// general and leaves it out of the status lines. The others appear as buttons in the order given
// here. A new kind therefore goes after the general page.
std::vector<std::unique_ptr<AAdsDebugPageData>> CreateAdsDataPages()
{
    std::vector<std::unique_ptr<AAdsDebugPageData>> pages;
    pages.push_back(std::make_unique<GeneralAdsDebugPageData>());
    pages.push_back(std::make_unique<FooterAdDebugPageData>());
    pages.push_back(std::make_unique<MrecAdDebugPageDebugData>());
    pages.push_back(std::make_unique<InterstitialAdDebugPageData>());
    pages.push_back(std::make_unique<RewardedAdDebugPageData>());
    return pages;
}

void AdsDebugPageCommons::OpenAdDebugger()
{
    // On builds the action and the trailing () runs it at once, so without a mediation the call
    // does nothing. The general page and the button above the data pages share this.
    On(Mediation, &IAdsMediation::OpenAdDebugger)();
}

} // namespace Tessel
