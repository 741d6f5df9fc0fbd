/*
 * Runs the ads module against the desktop platform and judges it by the journal of service calls,
 * the log, the screen and the stored data. A test first sets the remote section or the profile,
 * then calls Start, whose optional action prepares the device or the ad network. Time passes only
 * as the test steps or runs the app, so exact counts of loads can be expected. Several tests start
 * the same run more than once, and therefore compare the latest call or the growth of a count
 * rather than totals.
 */
#include "Tessel/Modules/Advertisement/max/MaxClients.h"
#include "Tessel/Modules/Advertisement/qa/AdsDebugPage.h"
#include "Tessel/Modules/Advertisement/qa/PaidEventsAggregatorDebugMenu.h"
#include "Tessel/Modules/Advertisement/revenue/AdsStats.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/CustomEvents/CustomEventLib.h"
#include "Tessel/device/BannerHeightProvider.h"
#include "Tessel/persistence/DataCache.h"
#include "app/ads/AdsRun.h"
#include "engine/io/PreferenceStore.h"
#include "platform/Sdk.h"
#include "platform/ads/IMaxSdk.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/QaPage.h"

#include <thread>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using Platform::DesktopAdNetwork;

struct AdsTest : Test
{
    Testing::AdsRun run;

    /// The calls to a service that are among these, in their order.
    std::vector<std::string> CallsAmong(std::string_view service, const std::set<std::string>& calls) const
    {
        std::vector<std::string> made;
        // A service is matched by the end of its name, so a test can leave out whatever stands
        // before it. The calls are matched in full.
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.service.ends_with(service) && calls.contains(entry.call))
                made.push_back(entry.call);
        return made;
    }

    std::size_t FooterLoads() const { return CallsAmong("TsAdmobFooter", {"Load"}).size(); }

    /// The last argument of the latest such call, or none.
    std::optional<Engine::Json> LastArgument(std::string_view service, const std::string& call) const
    {
        // An empty optional means that there was no such call with an argument, which differs from
        // a call whose last argument was a JSON null.
        std::optional<Engine::Json> last;
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.service.ends_with(service) && entry.call == call && !entry.args.empty())
                last = entry.args.back();
        return last;
    }

    /// Whether the desktop AdMob's latest request of this ad asked for personalised ones.
    std::optional<bool> LastRequestWasPersonalised(const std::string& ad) const
    {
        // Stays empty when the ad was never requested, so a comparison with false fails then
        // instead of passing by accident. Unlike the lookups above, this one wants the exact
        // service name.
        std::optional<bool> personalised;
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.service == "AdMob" && entry.call == "AdRequest" && entry.args.at(0) == ad)
                personalised = entry.args.at(1).at("personalised").get<bool>();
        return personalised;
    }
};

TEST_F(AdsTest, StartsAdmobByDefault)
{
    run.Start();
    // ElementsAre also checks the order: Amazon's part is initialised before AdMob's.
    EXPECT_THAT(CallsAmong("TsAdmobMediation", {"Initialize", "InitializeAmazonAPS"}),
                ElementsAre("InitializeAmazonAPS", "Initialize"));
    EXPECT_THAT(run.Calls("Crashlytics", "SetCustomKey"),
                IsSupersetOf({R"(["mediation_cat","admob"])", R"(["ts-last-footer","TestAdapter"])"}));
    EXPECT_TRUE(run.Logged("FooterUnit: CREATED") && run.Logged("Ads reinitialized"));
    EXPECT_EQ(run.Screen.AreaOf(*run.Screen.Find("footerAd")), QRectF(0, 842, 412, 50));
    // The height is in device pixels, while the area above is in the window's units. At 2.5 pixels
    // to a unit, 50 units make 125.
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 125);

    // A change of orientation puts the units through the decision about a new ad again. That shows
    // only in the log, and the footer must still be on the screen afterwards.
    Ads::Instance()->ChangeOrientation();
    run.Step(5);
    EXPECT_TRUE(run.Logged("ShouldCreateNewFooter resolved to ShouldBeNonEmptyWhenNonEmptyAndNonNull"));
    EXPECT_TRUE(run.Logged("ShouldCreateNewRewarded resolved to NotAllowedWhenEmpty"));
    EXPECT_TRUE(run.Screen.Shows("footerAd"));
}

TEST_F(AdsTest, StartsMaxWithPreBidsWhenTheServerSaysSo)
{
    run.Config["MediationType"] = 2;
    run.Start();
    // The list is both the filter and the expected result, so a repeated call fails the test as
    // surely as a misplaced one. The consent answers have to come before InitializeSdk, so that
    // the SDK starts with them.
    const std::vector<std::string> order{"SetSdkKey",    "SetHasUserConsent", "SetIsAgeRestrictedUser",
                                         "SetDoNotSell", "InitializeSdk",     "StartBannerAutoRefresh"};
    EXPECT_EQ(CallsAmong("MAX", {order.begin(), order.end()}), order);
    EXPECT_THAT(run.Calls("Crashlytics", "SetCustomKey"), Contains(R"(["mediation_cat","max"])"));
    EXPECT_THAT(run.Calls("Amazon", "LoadAd"), Contains(R"(["APSBannerAdRequest",320,250,"amazon-mrec"])"));
    // The parameter is set between two loads, so only the second load is made with it in place.
    EXPECT_THAT(CallsAmong("MAX", {"LoadInterstitial", "SetInterstitialLocalExtraParameter"}),
                ElementsAre("LoadInterstitial", "SetInterstitialLocalExtraParameter", "LoadInterstitial"));

    ASSERT_TRUE(Ads::Mrec()->Show(Engine::Screen().Size() / 2, true));
    // The position was half the screen and meant as the centre. The window is 412 by 892 units,
    // the footer's 842 + 50 giving the height, so the centre is at 206, 446.
    EXPECT_EQ(run.Screen.AreaOf(*run.Screen.Find("rectangleAd")).center().toPoint(), QPoint(206, 446));
}

// MAX calls back on the main thread, where a posted action runs at once. So only a payment from another thread shows
// that the revenue of a full-screen ad is posted to the main thread wherever it comes from, and a banner's is not.
TEST_F(AdsTest, MaxHandsTheRevenueOfFullscreenAdsToTheMainThreadAndThatOfBannersOnAtOnce)
{
    run.Config["MediationType"] = 2;
    run.Start();
    // These clients come straight from the factory, so the test can listen to each without an ad
    // unit in between.
    const AdsFactory::FactoryData max = MaxSdk::ClientCreators();
    const std::tuple<Platform::MaxAdFormat, std::shared_ptr<IAdClient>, bool> cases[] = {
        {Platform::MaxAdFormat::Banner, max.FooterClientFunc("footer", ""), false},
        {Platform::MaxAdFormat::MRec, max.MrecClientFunc("mrec", ""), false},
        {Platform::MaxAdFormat::Interstitial, max.InterstitialClientFunc("interstitial", ""), true},
        {Platform::MaxAdFormat::Rewarded, max.RewardedClientFunc("rewarded", ""), true}};
    for (const auto& [format, client, isPosted] : cases)
    {
        SCOPED_TRACE(Engine::EnumName(format));
        // Holds each payment with whether it arrived on the main thread. For a banner the other
        // thread writes here, and the join below makes that write complete before the main thread
        // reads.
        std::vector<std::pair<std::int64_t, bool>> paid;
        const std::thread::id mainThread = std::this_thread::get_id();
        client->OnPaidEvent.Subscribe(Engine::Runtime::Current(), [&](std::int64_t micros, const std::string&) {
            paid.emplace_back(micros, std::this_thread::get_id() == mainThread);
        });
        std::thread([format] {
            Platform::Sdk<Platform::IMaxSdk>().Callbacks(format).OnAdRevenuePaid.Raise({"id", "X", "Net", 0.0123});
        }).join();
        // Nothing has stepped yet, so a posted payment is still waiting, while a banner's has
        // already been handed on.
        EXPECT_EQ(paid.size(), isPosted ? 0u : 1u);
        run.Step();
        // 0.0123 in the currency is 12300 micros. The flag equals isPosted because a posted
        // payment arrives on the main thread and a banner's on the thread that paid.
        EXPECT_THAT(paid, ElementsAre(std::pair(12300, isPosted)));
        client->Destroy();
    }
}

// Each back end is told of a change of mind as it was told the answer at its start, and the requests after it carry
// the new answer.
TEST_F(AdsTest, TheBackEndIsToldOfEveryChangeOfMindWithinTheRun)
{
    using Told = std::pair<Engine::Json, Engine::Json>;
    // The pair holds what is told after a withdrawal and then after consent is given. SetDoNotSell
    // runs the other way round: a withdrawal makes it true. AdMob has to stay last, because the
    // checks after the loop use the back end that is still running.
    const std::tuple<int, const char*, const char*, Told> cases[] = {
        {2, "MAX", "SetHasUserConsent", {false, true}},
        {2, "MAX", "SetDoNotSell", {true, false}},
        {2, "Amazon", "SetConsentStatus", {"EXPLICIT_NO", "EXPLICIT_YES"}},
        {1, "AdmobMediationConsentUtil", "updateConsent", {false, true}}};

    for (const auto& [mediation, service, call, told] : cases)
    {
        SCOPED_TRACE(std::string(service) + "." + call);
        run.Profile.country = "US";
        run.Config["MediationType"] = mediation;
        run.Start();
        IWithdrawableConsentProvider& consent = ConsentManager::Instance().Ads();
        consent.WithdrawConsent();
        EXPECT_EQ(LastArgument(service, call), told.first);
        consent.GiveConsent();
        EXPECT_EQ(LastArgument(service, call), told.second);
    }

    ConsentManager::Instance().Ads().WithdrawConsent();
    // Requests already made carry the old answer, so the test waits for a load that begins after
    // the withdrawal.
    const std::size_t loads = FooterLoads();
    ASSERT_TRUE(run.RunUntil([&] { return FooterLoads() > loads; }));
    EXPECT_EQ(LastRequestWasPersonalised("TsAdmobFooter"), false);
}

// In Europe nothing is told to AdMob, whose SDK reads the consent form's record for each request.
TEST_F(AdsTest, AdmobInEuropeRequestsUnderWhatTheFormHasRecordedAtThatMoment)
{
    run.Profile.country = "DE";
    // The record is saved by the prepare action so that the first request of the run already finds
    // it.
    run.Start([] {
        Platform::DesktopDevice::Current().SaveState(
            "UmpConsent", Engine::Json{{"status", "Obtained"}, {"allowsPersonalisedAds", true}});
    });
    EXPECT_EQ(LastRequestWasPersonalised("TsAdmobFooter"), true);

    ConsentManager::Instance().ShowConsentForm();
    // Gives the form time to appear, since Answer needs something on the screen to press.
    run.RunFor(1s);
    Platform::SystemUi::Current().Answer("Do not consent");
    const std::size_t loads = FooterLoads();
    ASSERT_TRUE(run.RunUntil([&] { return FooterLoads() > loads; }));
    EXPECT_EQ(LastRequestWasPersonalised("TsAdmobFooter"), false);
    // No value at all is expected here, not false: the call must never have been made with an
    // answer.
    EXPECT_EQ(LastArgument("AdmobMediationConsentUtil", "updateConsent"), std::nullopt);
}

// The form's record, left from a stay where the form is asked, has no say where it is not: there the app's answer
// holds.
TEST_F(AdsTest, AdmobOutsideEuropeRequestsUnderTheAppsAnswerWhateverTheFormRecorded)
{
    for (const char* country : {"BR", "US"})
    {
        SCOPED_TRACE(country);
        run.Profile.country = country;
        run.Start([] {
            // The app's own answer is no while the form's record says yes. Because the two
            // disagree, the request shows which of them was followed.
            Engine::Prefs().SetInt("targeted_ads", 0);
            Platform::DesktopDevice::Current().SaveState(
                "UmpConsent", Engine::Json{{"status", "Obtained"}, {"allowsPersonalisedAds", true}});
        });
        // Here the answer is passed on to AdMob, in contrast to Europe, where no such call is
        // made.
        EXPECT_EQ(LastArgument("AdmobMediationConsentUtil", "updateConsent"), false);
        EXPECT_EQ(LastRequestWasPersonalised("TsAdmobFooter"), false);
    }
}

TEST_F(AdsTest, AnUnknownBackEndOrAForbiddenFooterLeavesNothingOnTheScreen)
{
    // No back end answers to 3. Start still returns, since a module in Error has finished
    // starting, and the interstitial is then null, which callers have to expect.
    run.Config["MediationType"] = 3;
    run.Start();
    EXPECT_EQ(Ads::Instance()->GetStatus(), ModuleStatus::Error);
    EXPECT_EQ(Ads::Interstitial(), nullptr);

    // Assigning the whole section also drops the unknown mediation type, so the second start gets
    // the default back end and only the footer is forbidden.
    run.Config = {{"ShowBanners", false}};
    run.Start();
    EXPECT_TRUE(run.Logged("ShouldCreateNewFooter resolved to NotAllowedWhenNonEmpty"));
    EXPECT_FALSE(Ads::Footer()->Show() || run.Screen.Shows("footerAd"));
    // A forbidden footer must take up no height either, or the layout would keep an empty strip
    // for it.
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
}

TEST_F(AdsTest, BannersGiveWayToEachOtherAndToBansAndComeBack)
{
    run.Start();
    const auto shown = [&] {
        return std::string(run.Screen.Shows("footerAd") ? "F" : "") + (run.Screen.Shows("rectangleAd") ? "R" : "");
    };
    // With 2.5 pixels to a unit, x = 100 gives 40. The y is measured from the bottom: 1230 gives
    // 492, and 892 - 492 = 400 is the top edge.
    ASSERT_TRUE(Ads::Mrec()->Show(100, 1230, false));
    EXPECT_EQ(run.Screen.AreaOf(*run.Screen.Find("rectangleAd")), QRectF(40, 400, 300, 250));
    EXPECT_EQ(shown(), "R");

    // The two bans overlap, and the one added first is lifted first. Banners must stay away until
    // the last ban is gone, and then the rectangle returns, not the footer.
    const AdVisibilityBan screen("App in settings.");
    Ads::AddSettingsBanOnAds();
    Ads::AddVisibilityBanOnAds(screen);
    Ads::RemoveSettingsBanOnAds();
    EXPECT_EQ(shown(), "");
    Ads::RemoveVisibilityBanOnAds(screen);
    EXPECT_EQ(shown(), "R");
    Ads::Mrec()->Hide();
    EXPECT_EQ(shown(), "F");

    // The resume in the middle gets no step of its own. If it left a delayed return of the banners
    // behind, the step below would bring them back during the second pause, and the footer would
    // show too early.
    for (const bool paused : {true, false, true})
        Engine::Runtime::Current().SetPaused(paused);
    run.Step();
    Engine::Runtime::Current().SetPaused(false);
    EXPECT_EQ(shown(), "");
    // Banners return one step after the resume, not within it.
    run.Step();
    EXPECT_EQ(shown(), "F");
}

TEST_F(AdsTest, TheFooterRefreshesByItsTimeOnScreenAndRetriesWithoutFill)
{
    run.Start([] { DesktopAdNetwork::Current().LoadTime = 1960ms; });
    ASSERT_TRUE(run.RunUntil([] { return Ads::Footer()->IsAvailable(); }));
    run.RunFor(5s);
    // The footer has been on screen for 5 s here and for 12.9 s at the first count below. The
    // hidden minute must not count, or a second load would have been made by then.
    Ads::Footer()->Hide();
    run.RunFor(60s);
    Ads::Footer()->Show();
    run.RunFor(7900ms);
    EXPECT_EQ(FooterLoads(), 1u);

    // Replaces all the network's settings, so the load time set at the start falls back to its
    // default. This and the script must be in place before the refresh falls due in the next
    // second.
    DesktopAdNetwork::Current() = {.NoFillText = "x"};
    run.Script("Ads.Load", Platform::Conduct::Fail);
    run.RunFor(1s);
    EXPECT_EQ(FooterLoads(), 2u);
    EXPECT_TRUE(run.Logged("FooterUnit: NO FILL (x). Try again in 10s"));
    run.RunFor(10s);
    EXPECT_EQ(FooterLoads(), 3u);
}

TEST_F(AdsTest, WithoutRetriesAFooterThatNeverLoadedAsksAgainWhenItIsShown)
{
    // Zero turns the retry timer off, which leaves showing the footer again as the way to a new
    // load.
    run.Config["Timers"]["FooterTryAgain"] = 0;
    run.Start([] { Testing::AdsRun::Script("Ads.Load", Platform::Conduct::Fail); });
    run.RunFor(30s);
    const std::size_t loads = FooterLoads();
    // Without at least one failed load, the count below would not prove that showing the footer
    // asks again.
    ASSERT_GE(loads, 1u);

    Ads::Footer()->Hide();
    Ads::Footer()->Show();
    run.Step();
    // Exactly one more: hiding and showing must not ask twice.
    EXPECT_EQ(FooterLoads(), loads + 1);
}

TEST_F(AdsTest, RevenueIsReportedAtOnceAndInBatches)
{
    run.Start([] { DesktopAdNetwork::Current() = {.BannerMicros = 1234, .Currency = "EUR"}; });
    ASSERT_THAT(run.Events("ad_revenue"), SizeIs(1));
    EXPECT_EQ(
        Engine::PrintJson(run.Events("ad_revenue")[0]),
        R"({"valuemicros":1234,"currency":"EUR","adunitid":"admob-footer","network":"com.example.ads.TestAdapter",)"
        R"("type":"banner","count":1,"count_type":1,"version":"1.4.2","ad_platform":"AdMob",)"
        R"("ad_unit_name":"admob-footer","ad_format":"banner","ad_source":"com.example.ads.TestAdapter","value":0.001234})");
    EXPECT_THAT(run.Events("ad_impression_revenue"), SizeIs(1));
    // The lifetime sum is kept in micros, so the 0.001234 reported above counts as 1234.
    EXPECT_EQ(CustomEventLib::Instance()->CumulativeLtv(), 1234);

    run.FetchAgain("ad_revenue_params", R"({"ShouldSendToFacebookAsIap": true, "FacebookThreshold": 0.07})");
    // The batch also holds the first 1234. It stands at 71234 after the 40000 and at 121234 after
    // the 50000, which passes the limit of 100000 and sends it. The last 20000 begin a new batch.
    // Facebook's limit of 0.07 is 70000 micros: 30000 + 40000 reach it once and 50000 + 20000 a
    // second time.
    for (const int micros : {30000, 0, 40000, 50000, 20000})
    {
        DesktopAdNetwork::Current().BannerMicros = micros;
        // The amount is set before the count is taken, so the load waited for pays the new amount.
        // The steps after it let the payment through.
        const std::size_t loads = FooterLoads();
        ASSERT_TRUE(run.RunUntil([&] { return FooterLoads() > loads; }));
        run.Step(10);
    }
    ASSERT_THAT(run.Events("ad_revenue_agg"), SizeIs(1));
    EXPECT_EQ(Engine::PrintJson(run.Events("ad_revenue_agg")[0]),
              R"({"valuemicros":121234,"banner":121234,"TestAdapter":121234})");
    EXPECT_THAT(run.Calls("Facebook", "LogPurchase"), Each(StartsWith(R"([0.07,"USD")")));
    EXPECT_THAT(run.Calls("Facebook", "LogPurchase"), SizeIs(2));

    // A pause sends nothing. Quitting sends the unfinished batch and removes the stored copy, so
    // the next start cannot report it again.
    Engine::Runtime::Current().SetPaused(true);
    EXPECT_THAT(run.Events("ad_revenue_agg"), SizeIs(1));
    Engine::Runtime::Current().Quit();
    EXPECT_EQ(run.Events("ad_revenue_agg").back()["valuemicros"], 20000);
    EXPECT_FALSE(DataCache::HasData("ad_revenue_agg"));
}

// An old file that could not be read, nor looked at, for a reason that says nothing of it ends the run, as any stored
// file does, and waits for the next start.
TEST_F(AdsTest, OldCountersAreKeptAndDamagedRecordsStopNothing)
{
    // The first file is sound and the second is damaged, with a key that has no value. Both have
    // to be gone after a good start.
    run.Disk->Write("/data/impressionsData.json", R"({"keys": [0, 1], "values": [3, 0]})");
    run.Disk->Write("/data/desiredImpressionsData.json", R"({"keys": [0], "values": []})");
    run.Disk->FailReadsOf("/data/impressionsData.json", 1);
    run.Start();
    EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(),
              "cannot read /data/impressionsData.json: Too many open files");
    EXPECT_TRUE(run.Disk->Exists("/data/impressionsData.json"));
    run.Kill();
    // This time the look at the file fails, not the read. Taking that for a missing file would
    // lose the counters.
    run.Disk->FailLooksAt("/data/impressionsData.json", 1);
    run.Start();
    EXPECT_EQ(Engine::Runtime::Current().ReasonAbandoned(),
              "cannot read /data/impressionsData.json: Too many open files")
        << "A look that fails is no missing file";
    run.Kill();
    run.Start([] {
        // Stored in the current form, these numbers must survive the damaged old file of the same
        // kind.
        DataCache::SaveString("desired_impressions_data", R"({"Interstitial": 4, "RewardedVideo": 2})", true);
        for (const char* key : {"ad_revenue_agg", "CustomInterstitialShowEvents"})
            Engine::Prefs().SetString(key, "garbage");
    });
    EXPECT_EQ(Ads::Instance()->GetStatus(), ModuleStatus::Ready);
    EXPECT_FALSE(run.Disk->Exists("/data/impressionsData.json") ||
                 run.Disk->Exists("/data/desiredImpressionsData.json"));

    // A further start takes the ratios from what was stored, as the old files are gone.
    // Interstitials give 3 / 4 = 0.75, and all ads give (3 + 0) / (4 + 2) = 0.5.
    run.Kill();
    run.Start();
    EXPECT_EQ(Ads::Instance()->Stats().GetSuccessShowRatioOfAdType(ZtAdType::Interstitial), 0.75);
    EXPECT_EQ(Ads::Instance()->Stats().GetSuccessShowRatioOfAllAds(), 0.5);
}

TEST_F(AdsTest, TheQaPagesShowAndDriveTheAds)
{
    run.Start();
    auto revenue = Testing::QaPage::Open<PaidEventsAggregatorDebugMenu>(run);
    auto page = Testing::QaPage::Open<AdsDebugPage>(run);
    page.Press("Add $1 to LTV");
    // One dollar is 1000000 micros, and the other 1200 had come in before the button was pressed.
    EXPECT_THAT(page.ValueOf("Stats"), HasSubstr("Cumulative LTV: 1001200"));
    EXPECT_EQ(revenue.ValueOf("Latest 25 Paid Events"), "RewardedVideo\tdummy\t1000000");
    EXPECT_EQ(revenue.ValueOf("Threshold"), "100000 ($0.10)");
    // The page is already open, so this also checks that it follows a newly fetched section. A
    // threshold of zero prints no digits before the bracket.
    run.FetchAgain("ad_revenue_params", R"({"Threshold": 0})");
    EXPECT_EQ(revenue.ValueOf("Threshold"), " ($0.00)");

    page.Find<ToggleControl>("Show Ad Timers").SetOn(true);
    page.Press("Show Mrec Data");
    page.Press("Show MRec Bottom Centered");
    EXPECT_TRUE(run.Screen.ShowsText("MrecUnit_TryAgainTimer(10s) is Idle"));
    run.Screen.SaveScreenshot("ad-timers");
    page.Press("Show Footer Data");
    // Showing the rectangle is itself what bans the footer. Removing the bans by hand brings the
    // footer back although the rectangle was not hidden.
    EXPECT_EQ(page.ValueOf("Ad Bans"), "Banner bans:\nBan: MRec is shown.");
    page.Press("Remove all Footer visibility bans");
    EXPECT_THAT(page.Text(), HasSubstr("Footer Visible: True"));
}

} // namespace
