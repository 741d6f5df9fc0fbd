/*
 * Drives the promotion of other games inside the running app: the mini store behind the top bar's
 * button, the strip on the game's board and the debug menu. The tests judge mostly by the
 * promotion lines of the log, which TakeReports hands out and then forgets, so each check covers
 * just what happened since the previous look. While the store is open it also holds a ban on
 * banner ads, which has to go however the store ends.
 */
#include "Tessel/Modules/CrossPromotion/CrossPromoDebugMenu.h"
#include "Tessel/Modules/CrossPromotion/ui/FeaturedIconHandler.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMiniStoreIconsPanel.h"
#include "Tessel/Modules/CrossPromotion/ui/UiMoreGamesIconsPanel.h"
#include "engine/io/Resources.h"
#include "game/presentation/Presentation.h"
#include "support/QaPage.h"
#include "support/app/PlayerRun.h"

#include <gmock/gmock.h>

namespace
{

using namespace std::chrono_literals;
using namespace Tessel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::PlayerRun;
using testing::SizeIs;

constexpr const char* PhoneWithTileTide = R"({"base": "phone", "installedApps": ["com.example.tiletide"]})";

/// The promotion events since the last look, each as the log has it.
std::vector<std::string> TakeReports(PlayerRun& run)
{
    std::vector<std::string> reports = run.LogLines();
    std::erase_if(reports, [](const std::string& line) { return !line.starts_with("zt_cp_"); });
    // The recorded calls are dropped together with the log, so a test that also looks at run.Calls
    // has to do so before it takes the reports.
    run.ForgetLogAndCalls();
    return reports;
}

// Several bans can stand at once, so the store's own is picked by its reason; a banner held back
// for another cause does not count.
bool StoreBansAds()
{
    return std::ranges::count(AdVisibilityBanManager::BansOn(ZtAdType::Banner), "CP mini store is open",
                              &AdVisibilityBan::BanReason) > 0;
}

// Gives the games the ids 1 to 12, which return in the names of their icons, such as store:6. It
// is handed to LaunchIntoGame, so that the list is replaced as part of the launch.
void PromoteTwelveGames()
{
    Engine::Json games;
    for (int game = 1; game <= 12; ++game)
        games.push_back({{"Id", std::to_string(game)},
                         {"AppName", fmt::format("Game {}", game)},
                         {"Icon", "CrossPromo/icons/dice-garden.svg"}});
    Engine::Resources::Override("CrossPromo/Android.json", Engine::Json{{"register", games}}.dump());
}

void ShowGameBoard()
{
    Canasta::Presentation::GameScoreBoard().EnablePanel({.GameScores = {{5100, 4000}}, .PastScores = {{{5100, 4000}}}});
}

TEST(MiniStore, TheTopBarOpensItAndGetsItsButtonsBackAfterwards)
{
    PlayerRun run(PhoneWithTileTide);
    ASSERT_TRUE(run.LaunchIntoGame());
    run.RunFor(3s);
    EXPECT_THAT(TakeReports(run), ElementsAre(HasSubstr("com.example.canasta-settings-button-icon")));
    run.Screen.SaveScreenshot("featured-icon");

    run.Press("moreGamesButton");
    run.RunFor(2s);
    run.Screen.SaveScreenshot("mini-store-phone");
    EXPECT_TRUE(StoreBansAds());
    // Opening a store that is already open must add nothing: six impressions and one show make the
    // seven reports expected below.
    UiMiniStoreIconsPanel::Instance()->OpenPanel();
    const auto opening = TakeReports(run);
    ASSERT_THAT(opening, SizeIs(7));
    EXPECT_THAT(opening, Contains(HasSubstr("zt_cp_store_app_impression")).Times(6));
    EXPECT_EQ(opening.back(), "zt_cp_store_show opened_from: internal");

    run.Press("miniStoreClose");
    run.RunFor(1s);
    EXPECT_THAT(TakeReports(run), ElementsAre("zt_cp_store_show_no_action opened_from: internal"));
    EXPECT_FALSE(StoreBansAds());
    EXPECT_FALSE(run.Screen.Shows("miniStore"));

    run.Press("moreGamesButton");
    run.RunFor(2s);
    TakeReports(run);
    run.Screen.Tap("store:com.example.spadeisle");
    EXPECT_THAT(run.Calls("AppsFlyer", "AttributeAndOpenStore"), ElementsAre(HasSubstr("com.example.spadeisle")));
    run.Screen.PressBack();
    EXPECT_FALSE(StoreBansAds());
    // A store left after a tap on a game reports the click alone, without the no-action line of
    // the first closing.
    EXPECT_THAT(TakeReports(run), ElementsAre(HasSubstr("zt_cp_store_app_click")));

    UiMiniStoreIconsPanel::Instance()->OpenPanel();
    // Here the object goes while the store is still open and nobody closes it, yet the ban must be
    // lifted.
    UiMiniStoreIconsPanel::Instance()->GetObject().Destroy();
    run.Step(2);
    EXPECT_FALSE(StoreBansAds());
}

TEST(MiniStore, WithoutGamesItStillClosesAndTheBoardHasNoStrip)
{
    PlayerRun run;
    run.SetSection("cp_sorting_provider", R"({"none": true})");
    ASSERT_TRUE(run.LaunchIntoGame([] { Engine::Resources::Override("CrossPromo/Android.json", "{}"); }));
    run.Press("moreGamesButton");
    run.RunFor(1s);
    run.Screen.SaveScreenshot("mini-store-empty");
    run.Press("miniStoreClose");
    // The space after show matters: without it the first pattern would also match the no-action
    // line.
    EXPECT_THAT(TakeReports(run), ElementsAre(HasSubstr("zt_cp_store_show "), HasSubstr("no_action")));

    ShowGameBoard();
    ASSERT_TRUE(run.RunUntilShows("gameBoard"));
    EXPECT_FALSE(run.Screen.Shows("moreGamesStrip"));
}

TEST(MiniStore, ManyGamesScrollOrExpandInLandscapeAndAreCutToSixInPortrait)
{
    PlayerRun run(Testing::Tablet);
    ASSERT_TRUE(run.LaunchIntoGame(PromoteTwelveGames));
    UiMiniStoreIconsPanel& store = *UiMiniStoreIconsPanel::Instance();
    // Closes the store first so that OpenPanel counts as a new opening, and throws away what the
    // closing reported. One of the reports that follow is the show itself, so 13 reports mean 12
    // icons seen.
    const auto reopen = [&] {
        store.ClosePanel();
        TakeReports(run);
        store.OpenPanel();
        run.RunFor(3s);
        return TakeReports(run).size() - 1;
    };
    EXPECT_EQ(reopen(), 12U);
    run.Screen.SaveScreenshot("mini-store-row");

    store.PanelLayout.useExpandMethod = true;
    reopen();
    // Folded, the store keeps the icons of its second row at scale 0; unfolded, they stand at 1
    // and the height factor is 2.
    EXPECT_EQ(store.Icons()[9]->GetScale(), 0);
    run.Screen.Tap("miniStoreArrow");
    run.RunFor(1s);
    run.Screen.SaveScreenshot("mini-store-expanded");
    EXPECT_FLOAT_EQ(store.Icons()[11]->GetScale(), 1);
    EXPECT_FLOAT_EQ(store.GetHeightFactor(), 2);
    run.Screen.Tap("miniStoreArrow");
    EXPECT_EQ(store.Icons()[9]->GetScale(), 0);

    Engine::ScreenFacts& screen = Engine::Runtime::Current().GetDeviceFacts().screen;
    // Turns the tablet to portrait. The safe area has to turn with the screen, or the two would
    // contradict each other, and the store is reopened to be laid out anew.
    std::swap(screen.width, screen.height);
    std::swap(screen.safeArea.width, screen.safeArea.height);
    EXPECT_EQ(reopen(), 6U);
    EXPECT_TRUE(run.Screen.Shows("store:6"));
    EXPECT_FALSE(run.Screen.Shows("store:7"));
}

TEST(MoreGamesStrip, SlidesThroughTheGamesAndLeadsToEach)
{
    PlayerRun run(PhoneWithTileTide);
    ASSERT_TRUE(run.LaunchIntoGame());
    run.RunFor(3s);
    TakeReports(run);
    UiMoreGamesIconsPanel& strip = *UiMoreGamesIconsPanel::Instance();

    ShowGameBoard();
    strip.OpenPanel();
    const auto opening = TakeReports(run);
    EXPECT_THAT(opening, SizeIs(8));
    EXPECT_THAT(opening, testing::Each(HasSubstr("media: com.example.canasta-more-games-panel-icons")));

    run.RunFor(700ms);
    // A point 10 above the row and 100 to the right of its left edge, so the press holds the strip
    // without landing on a game.
    const QPointF heading = run.Screen.AreaOf(*run.Screen.Find("moreGamesRow")).topLeft() + QPointF(100, -10);
    run.Screen.Press(heading);
    // The position is read under the finger: two seconds later it must be exactly the same, and
    // only after the release may the strip slide on and come to rest at 0.
    const float held = strip.GetSlidePosition();
    run.RunFor(2s);
    EXPECT_GT(held, 0.5f);
    EXPECT_EQ(strip.GetSlidePosition(), held);
    run.Screen.Release(heading);
    run.RunFor(2s);
    EXPECT_EQ(strip.GetSlidePosition(), 0);
    run.Screen.SaveScreenshot("more-games-strip");

    run.Screen.Tap("strip:com.example.spadeisle");
    EXPECT_THAT(run.Calls("AppsFlyer", "AttributeAndOpenStore"), SizeIs(1));
    EXPECT_THAT(TakeReports(run), ElementsAre(HasSubstr("zt_cp_click appID: com.example.spadeisle")));

    // The last icon is the game that the profile has installed. Tapping it opens that game instead
    // of a store page, and nothing is reported.
    strip.Icons().back()->tap();
    run.Step();
    EXPECT_TRUE(run.Screen.ShowsText("com.example.tiletide would open"));
    EXPECT_THAT(TakeReports(run), IsEmpty());
}

TEST(CrossPromoDebugMenu, ListsTheGamesAndOpensTheStoreUnderItsOwnName)
{
    PlayerRun run(R"({"base": "tablet", "installedApps": ["com.example.fernsolo"]})");
    ASSERT_TRUE(run.LaunchIntoGame());
    auto page = Testing::QaPage::Open<CrossPromoDebugMenu>(run);
    run.FetchAgain();
    // The line break after the first entry proves that it carries no installed mark, while the
    // eighth place names the same game with one.
    EXPECT_THAT(page.ValueOf("Data"), testing::AllOf(HasSubstr("SortingProvider: RemoteConfigSortingProvider"),
                                                     HasSubstr("01. Fern Solo, com.example.fernsolo\n"),
                                                     HasSubstr("08. Fern Solo, com.example.fernsolo, installed")));
    page.Press("Dump RCSortingProvider structure");
    EXPECT_TRUE(run.Logged(R"({"com.example.fernsolo":true,"com.example.spadeisle":true,)"));

    page.Press("Open Mini Store");
    run.RunFor(2s);
    run.Screen.SaveScreenshot("mini-store-tablet");
    run.Screen.Tap("miniStoreTapToClose");
    // The store names whoever opened it: internal from the top bar, CpDebugMenu from here.
    // Contains is enough, since the opening's own reports stand in the same log.
    EXPECT_THAT(TakeReports(run), Contains("zt_cp_store_show_no_action opened_from: CpDebugMenu"));

    ShowGameBoard();
    run.RunFor(3s);
    run.Screen.SaveScreenshot("more-games-strip-tablet");
}

} // namespace
