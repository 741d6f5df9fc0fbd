/*
 * Sets scripted ad networks against the app's interstitial and rewarded ads, and checks that the
 * game goes on and the screen recovers whatever they answer. The fixture puts the back end into
 * the config, then a test starts the app, scripts the answers to loads, shows or closes, asks for
 * an ad and taps its buttons. The result is read from a count of the calls that let the game go
 * on, or from a string of the rewarded callbacks in order.
 */
#include "Tessel/events/EventManager.h"
#include "Tessel/persistence/DataCache.h"
#include "app/ads/AdsRun.h"

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using Platform::Conduct;

/// Both back ends meet the same networks.
struct Fullscreen : testing::TestWithParam<const char*>
{
    Testing::AdsRun run;
    // Refused requests count as well as closed ads, since Show runs the callback in both cases:
    // one refusal and one close make 2.
    int wentOn = 0;
    std::string trace;

    Fullscreen() { run.Config["MediationType"] = GetParam(); }

    bool Ask(float probability = 1)
    {
        return Ads::Interstitial()->Show(probability, [this] { ++wentOn; });
    }

    // The ASSERT returns from this helper alone, so the calling test goes on after a failure here.
    void TapWhenShown(const std::string& name)
    {
        ASSERT_TRUE(run.RunUntil([&] { return run.Screen.Shows(name); }, 1s));
        run.Screen.Tap(name);
        run.Step(10);
    }

    RewardedAd::RewardedActions Tracing()
    {
        return {.OnRewardUser = [this] { trace += "reward "; },
                .OnAdCancelled = [this] { trace += "cancel "; },
                .OnAdClosed = [this](bool isFast) { trace += isFast ? "fastClose " : "close "; },
                .OnFastAdFailed = [this](auto cause, const auto&) { trace += Engine::EnumName(cause) + ' '; }};
    }

    static void EnableRewarded() { AppDeclinationManager::Required().Ads.IsRewardedAdEnabled = true; }
};

INSTANTIATE_TEST_SUITE_P(AdThreads, Fullscreen, testing::Values("Admob", "Max"),
                         [](const auto& info) { return info.param; });

TEST_P(Fullscreen, AnAdHidesTheFooterAndTheGameGoesOnWhenItCloses)
{
    run.Start();
    ASSERT_TRUE(run.Screen.Shows("footerAd"));
    EXPECT_TRUE(Ask());
    EXPECT_FALSE(run.Screen.Shows("footerAd"));
    EXPECT_FALSE(Ask()) << "A second request must leave the first alone";
    EXPECT_EQ(wentOn, 1);

    run.Step(5);
    run.Screen.SaveScreenshot("interstitial");
    TapWhenShown("adClose");
    EXPECT_EQ(wentOn, 2);
    EXPECT_TRUE(run.Screen.Shows("footerAd") && !run.Screen.Shows("adBlocker"));
    EXPECT_EQ(DataCache::LoadString("impressions_data"), R"({"Interstitial":1,"MediumRect":0,"RewardedVideo":0})");

    EXPECT_TRUE(Ads::Interstitial()->IsAvailable());
    EXPECT_FALSE(Ask()) << "Too soon after the last one";
    run.RunFor(10s);
    EXPECT_TRUE(Ask());
}

TEST_P(Fullscreen, WhateverTheNetworkDoesTheGameGoesOnExactlyOnce)
{
    // Twelve cases, each started anew with the count back at 0. Ask's answer is ignored, because a
    // refused ad and a shown one must both let the game go on once.
    for (const char* request : {"Ads.Load", "Ads.Show", "Ads.Close"})
        for (const Conduct conduct : {Conduct::Fail, Conduct::Hang, Conduct::Late, Conduct::Twice})
        {
            SCOPED_TRACE(std::string(request) + " " + std::to_string(static_cast<int>(conduct)));
            wentOn = 0;
            run.FrameLength = 50ms;
            run.Start([&] { run.Script(request, conduct); });
            Ask();

            // An impatient player, who closes what can be closed and taps what else is in the way.
            for (int turn = 0; turn < 12; ++turn)
            {
                run.RunFor(3s);
                for (const char* name : {"adClose", "adBlocker"})
                    if (run.Screen.Shows(name))
                        run.Screen.Tap(name);
            }
            EXPECT_EQ(wentOn, 1);
            EXPECT_TRUE(Ads::Instance()->IsFooterVisible());
        }
}

TEST_P(Fullscreen, TheBlockerGivesWayAfterThreeSecondsAndALateCloseAdvancesNothing)
{
    run.FrameLength = 50ms;
    run.Start([&] { run.Script("Ads.Show", Conduct::Late); });
    Ask();
    // At 2.85 s the blocker still holds, so the first tap must do nothing; 200 ms later the three
    // seconds are over and the same tap lets the game go on.
    run.RunFor(2850ms);
    run.Screen.Tap("adBlocker");
    EXPECT_EQ(wentOn, 0);
    run.RunFor(200ms);
    run.Screen.Tap("adBlocker");
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(run.Logged("Blocker used, tap at 3.200 interstitial not shown"));

    run.RunFor(15s);
    // This refusal runs its own callback and brings the count to 2. The ad of the first request
    // appears afterwards, and its close must leave the count there.
    EXPECT_FALSE(Ask());
    EXPECT_TRUE(run.Logged("[INTER]: Invoke onclose from not show"));
    run.RunFor(12s);
    TapWhenShown("adClose");
    EXPECT_EQ(wentOn, 2);
}

TEST_P(Fullscreen, AFailingCloseActionDoesNotStopTheNextLoad)
{
    run.Start();
    Ads::Interstitial()->Show(1.0f, [] { throw std::runtime_error("board"); });
    TapWhenShown("adClose");
    EXPECT_TRUE(run.Logged("Error invoking `onClose` of interstitial ad: std.runtime_error: board"));
    EXPECT_TRUE(Ads::Interstitial()->IsAvailable());
}

TEST_P(Fullscreen, CallbacksMayRaceWithTheFrameLoop)
{
    // The ten ads follow each other with hardly any game time between them, so a minimum gap would
    // refuse the second.
    run.Config["MinSecondsBetweenInterstitials"] = 0;
    run.Start();
    Platform::DesktopDevice::Current().SetPluginsRunFreely(true);
    run.Script("Ads.Close", Conduct::Twice);
    run.FrameLength = 1us;
    for (int round = 1; round <= 10; ++round)
    {
        ASSERT_TRUE(run.RunUntil([] { return Ads::Interstitial()->IsAvailable(); }));
        ASSERT_TRUE(Ask());
        TapWhenShown("adClose");
        // A surplus callback may put the count ahead of the round, so this wait accepts more; the
        // exact check after the loop would then find 11 instead of 10.
        ASSERT_TRUE(run.RunUntil([&] { return wentOn >= round; }));
    }
    EXPECT_EQ(wentOn, 10);
}

TEST_P(Fullscreen, TheRewardGoesOnceToWhoeverWatchedToTheEnd)
{
    run.Start(EnableRewarded);
    run.Script("Ads.Close", Conduct::Twice);
    // Watching to the end adds "close reward ", closing early "close cancel ". Each close is
    // reported twice, yet must be traced once.
    for (const char* button : {"adWatchToEnd", "adClose"})
    {
        ASSERT_TRUE(Ads::Rewarded()->Show(Tracing()));
        TapWhenShown(button);
    }
    EXPECT_EQ(trace, "close reward close cancel ");
    EXPECT_EQ(EventManager::Instance().GetCounters().RewardUser, 1);
}

// A suite of its own, so that its tests run with the one back end listed below.
struct OnDemand : Fullscreen
{
};
INSTANTIATE_TEST_SUITE_P(AdThreads, OnDemand, testing::Values("Admob"), [](const auto& info) { return info.param; });

TEST_P(OnDemand, EveryOutcomeLeavesTheScreenAsItWas)
{
    // The load at the start never answers, so no ad is ready and Show has to fetch one while the
    // player waits.
    run.Start([&] { EnableRewarded(), run.Script("Ads.Load", Conduct::Hang); });
    const auto expectOutcome = [&](const std::string& outcome) {
        EXPECT_EQ(std::exchange(trace, ""), outcome);
        EXPECT_TRUE(Ads::Instance()->IsFooterVisible()) << outcome;
        EXPECT_FALSE(run.Screen.Shows("tesselLoadingScreen") || run.Screen.Shows("fullscreenAd")) << outcome;
    };
    const auto showWhen = [&](Conduct load, Engine::Duration wait) {
        // Scripted before Show, which sends the load. Show answers true even if that load fails or
        // the device is offline; the failure arrives through OnFastAdFailed.
        run.Script("Ads.Load", load);
        EXPECT_TRUE(Ads::Rewarded()->Show(Tracing()));
        run.RunFor(wait);
    };

    showWhen(Conduct::Twice, 0s);
    EXPECT_TRUE(run.Screen.Shows("tesselLoadingScreen"));
    TapWhenShown("adWatchToEnd");
    expectOutcome("fastClose reward ");
    showWhen(Conduct::Fail, 1s);
    expectOutcome("Other ");
    showWhen(Conduct::Late, 31s);
    expectOutcome("Timeout ");
    // Here the load succeeds and the show fails, which ends like an ad closed early: closed,
    // cancelled, no reward.
    run.Script("Ads.Show", Conduct::Fail);
    showWhen(Conduct::Prompt, 1s);
    expectOutcome("fastClose cancel ");
    Platform::DesktopDevice::Current().SetOnline(false);
    showWhen(Conduct::Prompt, 0s);
    expectOutcome("NoInternet ");
}

TEST(InterstitialGate, RefusesWhatTheRemoteRulesForbid)
{
    // One sign for each request, made at about 0, 11 and 22 s. With a gap of 15 s the second is
    // too early, while the third is 22 s after the last ad allowed: "+-+". If two games are
    // required, the first request has seen one start: "-++". A hint value of 2 lets the second
    // request through and not its neighbours: "-+-".
    const std::pair<const char*, std::string> cases[] = {
        {R"({"NewGameInterstitialProbability": 1})", "+++"},
        {R"({"NewGameInterstitialProbability": 0})", "---"},
        {R"({"NewGameInterstitialProbability": 1, "MinDaysSinceInstall": 1})", "---"},
        {R"({"NewGameInterstitialProbability": 1, "MinGamesStartedSinceInstall": 2})", "-++"},
        {R"({"NewGameInterstitialProbability": 1, "MinAppLaunchesSinceInstall": 2})", "---"},
        {R"({"NewGameInterstitialProbability": 1, "MinSecondsBetweenInterstitials": 15})", "+-+"},
        {R"({"NewGameInterstitialProbability": 1, "ShowInterstitial": false})", "---"},
        {R"({"InterstitialEvents": {"hint": 2}, "Timers": null})", "-+-"},
    };
    for (const auto& [config, expected] : cases)
    {
        Testing::AdsRun run;
        run.Config = Engine::ParseJson(config);
        run.Start([&] { run.Script("Ads.Show", Conduct::Fail); });
        std::string answers;
        for (int i = 0; i < 3; ++i)
        {
            EventManager::Instance().EmitGameRoundStarted();
            InterstitialAd& ad = *Ads::Interstitial();
            const bool shown = run.Config.contains("InterstitialEvents")
                                   ? ad.Show("hint", nullptr)
                                   : ad.Show(InterstitialShowEvent::NewGame, nullptr);
            answers += shown ? '+' : '-';
            run.RunFor(11s);
        }
        EXPECT_EQ(answers, expected) << config;
    }
}

} // namespace
