/*
 * Checks what reaches Firebase, Facebook and AppsFlyer when the analytics functions are called,
 * down to the recorded arguments. An event passes the muted groups and then goes to the providers;
 * Firebase's calls can be read at once, while the tests let frames pass before they read
 * Facebook's. Many tests begin with LaunchStarted, which drops the events of the start itself, and
 * those about the start launch and initialise by hand. Stored data and consent outlast a launch on
 * the same fixture, so a second launch plays the next start of the app.
 */
#include "Tessel/Modules/Analytics/AnalyticsDebugMenu.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCache.h"
#include "modules/analytics/AnalyticsRun.h"
#include "platform/Sdk.h"
#include "support/QaPage.h"

namespace
{

using namespace std::chrono_literals;
using namespace Tessel;
using namespace Tessel::Analytics;
using Platform::Conduct;
using Platform::DesktopDevice;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::IsSupersetOf,
    testing::Not;
using Ad = AdvertisementType;
using AdEvent = AdvertisementEvent;

struct AnalyticsTest : testing::Test, Testing::AnalyticsRun
{
};

TEST_F(AnalyticsTest, TheCatalogueSendsExactlyWhatTheDashboardsExpect)
{
    constexpr auto Mode = Tessel::GameMode::Default;
    // The expected text is the events joined without a separator, so their order and number count
    // too. An empty text means that nothing may be sent, as for an impression without an app id; a
    // screen value without a name goes out as its number, 9.
    const std::pair<Engine::Action, const char*> cases[] = {
        {[] { SendAdAnalytics(Ad::MediumRect, AdEvent::Show); },
         R"(["zt_ads",{"type":"medium_rect","event":"show","screen":"game","mode":"default"}])"
         R"(["zt_ads_medium_rect_show"]["zt_ads_medium_rect_show_game_default"])"},
        {[] { Advertisement(Ad::Banner, AdEvent::Click, AppScreen::EndRound, Mode); },
         R"(["zt_ads",{"type":"banner","event":"click","screen":"end_round","mode":"default"}])"
         R"(["zt_ads_banner_click"]["zt_ads_banner_click_end_round"])"},
        {[] { ShowScreen(AppScreen{9}); }, R"(["zt_screen_show",{"screen":"9"}]["zt_screen_9_show"])"},
        {[] { Game(GameEvent::Start, 0); }, R"(["zt_game",{"event":"start","score":0}]["zt_game_start"])"},
        {[] {
             // Extra parameters go only to the detailed event, which then repeats the score;
             // without them, as for "zt_game_start", it has no parameters.
             Game(GameEvent::Win, 5100, {{"pace", 1.5}});
         },
         R"(["zt_game",{"event":"win","score":5100}]["zt_game_win",{"score":5100,"pace":1.5}])"},
        {[] { Round(GameEvent::Lose, -5); }, R"(["zt_round",{"event":"lose","score":-5}]["zt_round_lose"])"},
        {[] { DailyChallenge(Mode, GameEvent::Finish, "0304"); },
         R"(["zt_daily_challenge",{"mode":"default","event":"finish","id":"0304"}]["zt_daily_challenge_default_finish"])"},
        {[] { UseTheme(ThemeItem::CardBack, "Oak"); }, R"(["zt_theme_card_back_oak"])"},
        {[] { ExtraRoll(true); }, ""},
        {[] { TutorialOpen(TutorialSource::FirstOpen); },
         R"(["zt_tutorial",{"action":"open","source":"firstopen"}]["zt_tutorial_open_firstopen"])"},
        {[] { CrossPromotionResourceClick("app", "", CrossPromoMediaTypes::MiniStorePainelIcons, false); },
         R"(["zt_cp_click",{"appID":"app","media":"Unknown","compaign":"Unknown"}])"},
        {[] { CrossPromotionResourceImpression("", "track", "icon"); }, ""},
        {[] { CrossPromotionStoreImpression("app", "menu"); },
         R"(["zt_cp_store_app_impression",{"appID":"app","opened_from":"menu"}])"},
    };
    LaunchStarted();
    for (const auto& [report, expected] : cases)
    {
        ForgetLogAndCalls();
        report();
        EXPECT_EQ(Engine::Join(FirebaseEvents(), ""), expected);
    }
    // The calls were last cleared before the final case, so this is the record of
    // CrossPromotionStoreImpression alone.
    EXPECT_THAT(Calls("AppsFlyer", "RecordCrossPromoteImpression"),
                ElementsAre(R"(["app","com.example.canasta-store",{"opened_from":"menu"}])"));
}

TEST_F(AnalyticsTest, BeforeTheStartOnlyConsentIsKeptAndAdImpressionsGoOutDirectly)
{
    LaunchAndFetch();
    ForgetLogAndCalls();
    ShowScreen(AppScreen::Settings);
    // Kept and sent after the start, while the screen event before it is dropped although the
    // screen itself is remembered.
    SendConsentAnalytic(false);
    SendAdImpression("p", "s", "u", "f", 0.5, "USD");
    EXPECT_THAT(FirebaseEvents(), ElementsAre(HasSubstr("ad_impression")));

    StartAnalytics();
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["zt_targeted_ads",{"type":"no_consent"}])"));
    EXPECT_THAT(FirebaseEvents(), Not(Contains(HasSubstr("zt_screen"))));
    EXPECT_EQ(CurrentAppScreen(), AppScreen::Settings);
    EXPECT_EQ(ModuleSatatusProvider()->GetStatus(), ModuleStatus::Ready);
}

TEST_F(AnalyticsTest, MutingFollowsEveryFetchAndSparesOtherGroupsAndProperties)
{
    SetSection("analytics_config", R"({"IgnoreGroups":["game","ads"]})");
    LaunchStarted();
    // The event is muted with its group, but the user property is still set.
    UseTheme(ThemeItem::Background, 3);
    SendAdAnalytics(Ad::FastRewarded, AdEvent::Close);
    EXPECT_THAT(FirebaseEvents(), IsEmpty());
    EXPECT_THAT(Properties(), ElementsAre(R"(["zt_theme_background","3"])"));
    // Rewarded ads pass although "ads" is muted and FastRewarded above was held back.
    SendAdAnalytics(Ad::Rewarded, AdEvent::Close);
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["zt_ads_rewarded_close"])"));

    FetchAgain("analytics_config", R"({"IgnoreGroups":["Game"]})");
    Round(GameEvent::Win, 1);
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["zt_round_win"])"));
}

TEST_F(AnalyticsTest, AParameterThatOneProviderRefusesStillReachesTheOther)
{
    LaunchStarted();
    // The empty optional cannot be converted: Firebase gets no event at all, Facebook gets a
    // placeholder text. Of the two values for b the first is kept, and the name is put in lower
    // case.
    SendOrCacheEvent("game", "Odd", {{"a", std::nullopt}, {"b", 1}, {"b", 2}});
    Step();
    EXPECT_THAT(FirebaseEvents(), IsEmpty());
    EXPECT_TRUE(Logged("Can't convert param a"));
    EXPECT_THAT(FacebookEvents(), ElementsAre(R"(["odd",null,{"a":"conversion_failed","b":1}])"));
}

// The dashboards count these ids as they are, so Firebase's limit of 40 characters only earns a log line.
TEST_F(AnalyticsTest, AdIdsOverFirebasesLimitAreLoggedAndStillSentWhole)
{
    LaunchStarted();
    // These ids have 42 and 43 characters, over the limit; the rewarded one below has 39 and gets
    // no log line.
    for (const auto& [type, id] : {std::pair(Ad::MediumRect, "zt_ads_medium_rect_impression_game_default"),
                                   std::pair(Ad::Interstitial, "zt_ads_interstitial_impression_game_default")})
    {
        ForgetLogAndCalls();
        SendAdAnalytics(type, AdEvent::Impression);
        Step();
        EXPECT_THAT(FirebaseEvents(), Contains(fmt::format(R"(["{}"])", id)));
        EXPECT_THAT(FacebookEvents(), Contains(fmt::format(R"(["{}",null,null])", id)));
        EXPECT_TRUE(Logged(fmt::format("FirebaseProvider: {} will not be sent to Firebase. Name is too long", id)));
    }
    ForgetLogAndCalls();
    SendAdAnalytics(Ad::Rewarded, AdEvent::Impression);
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["zt_ads_rewarded_impression_game_default"])"));
    EXPECT_FALSE(Logged("Name is too long"));
}

TEST_F(AnalyticsTest, LaunchesAreCountedAndAVariantIsReportedOnce)
{
    LaunchAndFetch();
    StartAnalytics();
    EXPECT_THAT(FirebaseEvents(),
                IsSupersetOf({R"(["zt_app_launch",{"internet":"wifi","number":1}])",
                              R"(["zt_app_launch_internet_wifi"])", R"(["zt_app_session_1"])", R"(["rcid_0"])"}));
    EXPECT_THAT(FacebookEvents(), IsSupersetOf({R"(["rcid_0",null,null])", R"(["zt_app_session_1",null,null])"}));
    // AppsFlyer hears of the variant in the first launch but not in the second, which still sets
    // the user property.
    EXPECT_THAT(AppsFlyerEvents(), ElementsAre(R"(["rcid_0",{}])"));
    EXPECT_EQ(DataCache::LoadString("analytics_data"), R"({"FirstLaunch":false,"LaunchNumber":1,"PlayedSeconds":0})");

    // The count goes on to session 2 from the stored data; the broken file neither resets it nor
    // is removed.
    Disk->Write("/data/analytics-data.json", "{broken");
    LaunchAndFetch();
    StartAnalytics();
    EXPECT_THAT(FirebaseEvents(), Contains(R"(["zt_app_session_2"])"));
    EXPECT_THAT(Properties(), Contains(R"(["rcid","rcid_0"])"));
    EXPECT_THAT(AppsFlyerEvents(), IsEmpty());
    EXPECT_TRUE(Disk->Exists("/data/analytics-data.json"));
}

TEST_F(AnalyticsTest, PlayTimeGoesOnFromAnOldFileAndCountsOnlyWithFocus)
{
    // The old file is taken over and then deleted. 3595 seconds plus the 6 with focus pass 3600,
    // which is 60 minutes and 1 hour; the 10 seconds without focus would have got there first if
    // they counted.
    Disk->Write("/data/analytics-data.json", R"({"FirstLaunch":false,"LaunchNumber":7,"PlayedSeconds":3595})");
    LaunchStarted();
    EXPECT_FALSE(Disk->Exists("/data/analytics-data.json"));
    Engine::Runtime::Current().SetFocused(false);
    RunFor(10s);
    EXPECT_THAT(Properties(), IsEmpty());

    Engine::Runtime::Current().SetFocused(true);
    RunFor(6s);
    EXPECT_THAT(Properties(), ElementsAre(R"(["zt_played_minutes","60"])"));
    EXPECT_THAT(FirebaseEvents(), ElementsAre(R"(["zt_played_1_hours"])"));
}

TEST_F(AnalyticsTest, AFreshInstallReportsItsFirstMinuteOfPlay)
{
    LaunchStarted();
    // Half a second has already passed in StartAnalytics, so this stops at 59.5 seconds and the
    // next 6 carry it over the minute.
    RunFor(59s);
    EXPECT_THAT(Properties(), IsEmpty());
    RunFor(6s);
    EXPECT_THAT(Properties(), ElementsAre(R"(["zt_played_minutes","1"])"));
    EXPECT_THAT(FirebaseEvents(), ElementsAre(R"(["zt_played_1_minutes"])"));
    EXPECT_EQ(DataCache::LoadString("analytics_data"), R"({"FirstLaunch":false,"LaunchNumber":1,"PlayedSeconds":60})");
}

TEST_F(AnalyticsTest, APauseNamesWhatWasOnTheScreen)
{
    LaunchStarted();
    // No frame is stepped around the pause, so the events have to be sent from within these two
    // calls.
    const auto screenAtPause = [this] {
        ForgetLogAndCalls();
        Engine::Runtime::Current().SetPaused(true);
        Engine::Runtime::Current().SetPaused(false);
        return Engine::Join(FirebaseEvents(), "");
    };
    EXPECT_EQ(screenAtPause(), R"(["zt_app_minimize"]["evt_sent_background",{"screen":"game"}]["zt_app_resume"])");
    Game(GameEvent::Finish, 0);
    // After a finished game an interstitial on view is reported as the screen; once it is closed
    // and another screen is shown, that one is named.
    EventManager::Instance().EmitImpressionInterstitial();
    EXPECT_THAT(screenAtPause(), HasSubstr("end_game_interstitial"));
    EventManager::Instance().EmitCloseInterstitial();
    ShowScreen(AppScreen::Settings);
    EXPECT_THAT(screenAtPause(), HasSubstr("settings"));
}

TEST_F(AnalyticsTest, AfterAnSdkErrorFacebookIsOfferedOnlyWhatItDidNotTake)
{
    LaunchStarted();
    // Fails the SDK from the moment b's call is recorded, so that a gets through and b does not.
    // The subscription has to end before the retry, or recording b again would script the failure
    // anew.
    Platform::Journal().Subscribe(*FacebookManager::Instance(), [](const Platform::JournalEntry& entry) {
        if (entry.call == "LogAppEvent" && entry.args[0] == "b")
            DesktopDevice::Current().Script("Facebook.LogAppEvent", Conduct::Fail);
    });
    FacebookManager::Instance()->LogAppEvent("a");
    FacebookManager::Instance()->LogAppEvent("b");
    Step();
    EXPECT_EQ(TakeUncaught().size(), 1u);

    Platform::Journal().Unsubscribe(*FacebookManager::Instance());
    DesktopDevice::Current().Script("Facebook.LogAppEvent", Conduct::Prompt);
    Step(2);
    // b appears twice, the failed call and the retry, and a once because it was taken before the
    // error.
    EXPECT_THAT(FacebookEvents(), ElementsAre(R"(["a",null,null])", R"(["b",null,null])", R"(["b",null,null])"));
    EXPECT_EQ(DataCache::LoadString("facebook_manager_data"), R"({"EventsQueue":[]})");
}

TEST_F(AnalyticsTest, FacebooksSwitchesFollowTheConsentWhoeverStartedTheSdk)
{
    for (const bool startedEarlier : {true, false})
    {
        LaunchAndFetch();
        ConsentManager::Instance().Ads().GiveConsent();
        // Plays another part of the app that starts the SDK before analytics do. In both cases the
        // switches are set once for the consent given and once for its withdrawal.
        if (startedEarlier)
            Platform::Sdk<Platform::IFacebookSdk>().Init({}, {});
        Step(2);
        StartAnalytics();
        ConsentManager::Instance().Ads().WithdrawConsent();
        EXPECT_THAT(Calls("Facebook", "SetAdvertiserTrackingEnabled"), ElementsAre("[true]", "[false]"));
        EXPECT_THAT(Calls("Facebook", "SetAdvertiserIdCollectionEnabled"), ElementsAre("[true]", "[false]"));
    }
}

// The SDK tracks from its start unless it is told otherwise, so the stored answer reaches it before anything else does.
TEST_F(AnalyticsTest, FacebooksSwitchesAreSetFromTheStoredAnswerBeforeAnythingLeaves)
{
    for (const bool given : {false, true})
    {
        SCOPED_TRACE(given);
        LaunchAndFetch();
        if (given)
            ConsentManager::Instance().Ads().GiveConsent();
        else
            ConsentManager::Instance().Ads().WithdrawConsent();
        // The second launch makes the answer come from storage instead of from a call in the same
        // run.
        LaunchAndFetch();
        // Logged before analytics start, so it must wait behind the two switches.
        FacebookManager::CreateInstance().LogAppEvent("early");
        StartAnalytics();

        std::vector<std::string> calls;
        for (const Platform::JournalEntry& entry : JournalEntries())
            if (entry.service == "Facebook")
                calls.push_back(entry.call + entry.args.dump());
        const std::string told = given ? "[true]" : "[false]";
        // The two switches, Init, ActivateApp and "early" make five; the range of two taken below
        // needs its elements to exist.
        ASSERT_GE(calls.size(), 5u);
        EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 2),
                    ElementsAre("SetAdvertiserTrackingEnabled" + told, "SetAdvertiserIdCollectionEnabled" + told));
        EXPECT_THAT(calls, IsSupersetOf({HasSubstr("Init"), HasSubstr("ActivateApp"), HasSubstr("early")}));
    }
}

TEST_F(AnalyticsTest, TheQaTestRunsToItsEndUnlessAProviderHasFailed)
{
    for (const auto& [conduct, result] :
         {std::pair(Conduct::Prompt, "Done Inited"), std::pair(Conduct::Fail, "InitializingError Inited")})
    {
        // StartAnalytics is not called here, so the page has to bring analytics up.
        LaunchAndFetch([conduct] { DesktopDevice::Current().Script("Facebook.Init", conduct); });
        auto page = Testing::QaPage::Open<AnalyticsDebugMenu>(*this);
        page.Press("Test Common Events");
        RunFor(1s);
        EXPECT_EQ(page.ValueOf("Testing Status"), result);
        EXPECT_EQ(page.ValueOf("Status"), "Ready");
    }
    // Checked after the loop, so it concerns the launch in which Facebook failed.
    EXPECT_EQ(ModuleSatatusProvider()->GetStatus(), ModuleStatus::Error);
}

} // namespace
