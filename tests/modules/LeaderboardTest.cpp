/*
 * Drives the leaderboard manager and its debug page against scripted platform answers and checks
 * which callbacks are heard, how often and in what order. Callbacks append labelled text to one
 * shared list, and Answers steps five frames and empties that list, so an expectation covers what
 * has arrived since the one before. A script is set before the request it shapes. Setup comes
 * first, then sign-in, then scores, names or the native board.
 */
#include "Tessel/Modules/Leaderboard/LeaderboardManager.h"
#include "Tessel/Modules/Leaderboard/LeaderboardsDebugPage.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/diagnostics/Exceptions.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using Platform::Conduct;
using Platform::SystemUi;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct LeaderboardThreads : testing::Test
{
    Testing::LaunchedRun run;
    LeaderboardManager& leaderboards = LeaderboardManager::Instance();
    std::vector<std::string> heard;

    // The returned callback holds this and a copy of name, so it may be called after HearText has
    // returned but not after the fixture is gone.
    TextAction HearText(const std::string& name)
    {
        return [this, name](const std::string& text) {
            EXPECT_TRUE(Engine::Runtime::Current().IsMainThread());
            heard.push_back(name + text);
        };
    }

    Engine::Action Hear(const std::string& name) { return std::bind_front(HearText(name), ""); }

    std::vector<std::string> Answers()
    {
        run.Step(5);
        return std::exchange(heard, {});
    }

    static void Script(const std::string& method, Conduct conduct)
    {
        Platform::DesktopDevice::Current().Script("Leaderboards." + method, conduct);
    }

    void SignIn()
    {
        // The five steps let the answer to the sign-in arrive. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        leaderboards.Setup({}, {});
        leaderboards.SignIn({}, {});
        run.Step(5);
        ASSERT_TRUE(leaderboards.IsSignedIn());
    }
};

TEST_F(LeaderboardThreads, SetupRepairsMissingServicesAndIsInitialisedOnlyByASuccess)
{
    EXPECT_THROW(leaderboards.SignIn({}, {}), ModuleNotInitializedException);

    Script("areGooglePlayServicesAvailable", Conduct::Fail);
    Script("fixGooglePlayServicesAvailability", Conduct::Fail);
    leaderboards.Setup(HearText("failed: "), Hear("ready"));
    EXPECT_THAT(Answers(), ElementsAre("failed: The services could not be updated."));
    EXPECT_FALSE(leaderboards.IsInitialized());

    // The answer is scripted as Conduct::Twice, yet ElementsAre accepts a single "ready" and would
    // fail on a second.
    Script("fixGooglePlayServicesAvailability", Conduct::Twice);
    leaderboards.Setup(HearText("failed: "), Hear("ready"));
    EXPECT_THAT(Answers(), ElementsAre("ready"));
    EXPECT_TRUE(leaderboards.IsInitialized());
}

TEST_F(LeaderboardThreads, SignInIsAnsweredAcrossAnotherSetupAndAFailureSignsOut)
{
    leaderboards.Setup({}, {});
    // No frame has passed since Setup, so with the services in place it must finish before it
    // returns.
    EXPECT_TRUE(leaderboards.IsInitialized());
    leaderboards.SignIn(HearText("failed: "), Hear("signed in"));
    leaderboards.Setup({}, {});
    EXPECT_THAT(Answers(), ElementsAre("signed in"));
    EXPECT_TRUE(leaderboards.IsSignedIn());

    Platform::DesktopDevice::Current().SetOnline(false);
    leaderboards.SignIn(HearText("failed: "), Hear("signed in"));
    // Requested before any step, while the earlier sign-in still stands; its answer comes after
    // the failed sign-in and so is a refusal.
    leaderboards.GetPlayerId(HearText("id: "), HearText("no id: "));
    EXPECT_THAT(Answers(), ElementsAre(StartsWith("failed: "), "no id: The player is not signed in."));
    EXPECT_FALSE(leaderboards.IsSignedIn());
}

TEST_F(LeaderboardThreads, OverlappingRequestsForTheIdAndTheNameEachGetTheirOwnAnswerOnce)
{
    SignIn();
    Script("getPlayerId", Conduct::Twice);
    leaderboards.GetPlayerId(HearText("id: "), {});
    leaderboards.GetPlayerDisplayName(HearText("name: "), {});
    EXPECT_THAT(Answers(), ElementsAre("id: local-player", "name: Local Player"));
}

TEST_F(LeaderboardThreads, ScoresAreSubmittedSilentlyAndShownInThePluginsScopes)
{
    SignIn();
    // 5,000,000,000 is more than a signed 32-bit integer holds (2,147,483,647), so a narrowed
    // score would show up as another number. The lower 200 that follows must not hide it.
    for (const std::int64_t score : {5'000'000'000L, 200L})
        leaderboards.SubmitScore("board", score, Hear("failed"), Hear("submitted"));
    leaderboards.ShowNativeLeaderboard("board", LeaderboardTimeScope::AllTime, LeaderboardUserScope::Friends, {},
                                       Hear("shown"));
    EXPECT_THAT(Answers(), ElementsAre("shown"));
    EXPECT_THAT(SystemUi::Current().Top()->Message, HasSubstr("5000000000"));

    Script("showLeaderboard", Conduct::Fail);
    leaderboards.ShowNativeLeaderboard("board", LeaderboardTimeScope::Daily, LeaderboardUserScope::Public,
                                       HearText("not shown: "), Hear("shown"));
    EXPECT_THAT(Answers(), ElementsAre(StartsWith("not shown: ")));
    // The time scopes go out as AllTime 2 and Daily 0, the user scopes as Friends 3 and Public 0.
    // The call that failed is recorded as well.
    EXPECT_THAT(run.Calls("com.tovalo.android.leaderboards.LeaderboardClient", "showLeaderboard"),
                ElementsAre(StartsWith(R"(["board",2,3,)"), StartsWith(R"(["board",0,0,)")));
}

TEST(LeaderboardsPage, OffersItsButtonsOnceAndOnlyWithADevelopmentBoard)
{
    Testing::LaunchedRun run;
    const auto open = [&] { return Testing::QaPage::Open<LeaderboardsDebugPage>(run); };
    auto page = open();
    EXPECT_EQ(page.ValueOf("Loaded class:"), "AndroidLeaderboardController");
    EXPECT_THAT(page.Text(), testing::Not(HasSubstr("Sign In")));

    page.Press("Run Setup");
    // Read after the first press, so a second set of buttons would make the texts differ; a page
    // opened afterwards must match it too.
    const std::string rows = page.Text();
    page.Press("Run Setup");
    EXPECT_EQ(page.Text(), rows);
    EXPECT_EQ(open().Text(), rows);

    for (const char* button : {"Sign In", "Submit 200 Score", "Show Leaderboard"})
    {
        page.Press(button);
        run.Step(5);
    }
    EXPECT_THAT(SystemUi::Current().Top()->Message, HasSubstr("Local Player: 200"));

    AppDeclinationManager::Required().DevLeaderboardId.clear();
    EXPECT_THAT(open().Text(), testing::AllOf(HasSubstr("No Dev Leaderboard Id"), testing::Not(HasSubstr("Setup"))));
    AppDeclinationManager::Required().LeaderboardsEnabled = false;
    EXPECT_THAT(open().Text(), StartsWith("Leaderboards are disabled."));
}

} // namespace
