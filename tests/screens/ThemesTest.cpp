/*
 * Checks how card backs, faces and backgrounds are chosen, from the selector panel and the
 * thumbnail popup to the back offered each week. Taps go through the simulated screen, and the
 * results are read both from the themes controller and from preferences loaded anew. The weekly
 * tests set the clock first, since the date decides the week and the week decides the offer.
 * Regular and weekly backs share one numbering, in which the weekly ones come after the regular
 * ones.
 */
#include "screens/themes/OpenWeekly.h"
#include "screens/themes/ThemeOverrider.h"
#include "screens/themes/ThemeSelectorPanel.h"
#include "screens/themes/WeeklyChangePopup.h"
#include "screens/themes/chooser/DynamicCanvasScaler.h"
#include "screens/themes/chooser/DynamicChangePopup.h"
#include "support/app/PlayerRun.h"
#include "table/themes/ThemesController.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using std::chrono::year_month_day;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::PlayerRun;
using testing::ThrowsMessage;

// Loads the preferences anew at each call, so a test sees what was really stored and not what a
// controller still holds in memory.
ThemesPreferencesData Stored()
{
    ThemesPreferencesData choice;
    choice.Load();
    return choice;
}

// A weekly back's index in the preferences is the number of regular backs plus its place in
// weeklySprites: with 10 regular backs, the first weekly one would be 10.
const OneSpriteThemeItem& Backs()
{
    return ThemesDatabase::Instance().cardBacks;
}

void SetDate(Testing::TestRun& run, year_month_day date)
{
    // Noon leaves the date the same in time zones less than 12 hours from UTC, so the week does
    // not depend on the zone of the machine.
    run.Clock->SetUtcNow(std::chrono::sys_days(date) + 12h);
}

// Creating the script is what makes the request. The run then goes on for 0.6 seconds, so callers
// can tap or look for the popup straight away.
void AskForWeeklyBack(PlayerRun& run)
{
    Scenes().Create<OpenWeekly>("OpenWeekly");
    run.RunFor(0.6s);
}

// Takes the place of the real settings window and records only whether it is shown, so a test can
// tell that the panel left it hidden.
struct SettingsWindow : Object, ISettingsWindow
{
    void ShowWindow() override { open = true; }
    void HideWindow() override { open = false; }
    void OpenRulesExternally() override {}

    bool open = true;
};

TEST(ThemeSelector, EveryPageAppliesAndStoresATapAtOnceAndGoesWithThePanel)
{
    // The pointer to member lets one loop body check the stored index that belongs to each page.
    const std::tuple<ThemeItemType, int ThemesPreferencesData::*, std::string> pages[] = {
        {ThemeItemType::Background, &ThemesPreferencesData::GameBackgroundIndex, "backgrounds"},
        {ThemeItemType::CardBack, &ThemesPreferencesData::CardBackIndex, "backs"},
        {ThemeItemType::CardFace, &ThemesPreferencesData::CardFaceIndex, "faces"}};

    for (const auto& [device, profile] : {std::pair{"phone", Testing::Phone}, {"tablet", Testing::Tablet}})
    {
        PlayerRun run(profile);
        ASSERT_TRUE(run.LaunchIntoGame());
        SettingsWindow settings;
        PanelManager::Instance()->settingsPanel = &settings;

        for (const auto& [type, index, name] : pages)
        {
            SCOPED_TRACE(name);
            // Reset for each page, as the previous one has left the window hidden and the check at
            // the end would otherwise prove nothing.
            settings.open = true;
            int refreshes = 0;
            // The callback runs once when the page opens and once for a new choice. The second tap
            // on the same item must not run it, so the count goes from 1 to 2 and not to 3.
            PanelManager::Instance()->OpenThemeSelector(type, [&] { ++refreshes; });
            run.RunFor(0.3s);
            EXPECT_EQ(refreshes, 1);

            run.Screen.Tap("themeItem2");
            run.Screen.Tap("themeItem2");
            EXPECT_EQ(Stored().*index, 2);
            EXPECT_EQ(refreshes, 2);
            EXPECT_TRUE(run.Screen.Find("themeItem2")->property("chosen").toBool());
            EXPECT_FALSE(run.Screen.Find("themeItem0")->property("chosen").toBool());
            run.Screen.SaveScreenshot("themes-" + name + "-" + device);

            // The page of card backs is left by the back key and the others by the button, so both
            // ways out are covered on each device.
            type == ThemeItemType::CardBack ? run.Screen.PressBack() : run.Screen.Tap("closeButton");
            run.RunFor(0.3s);
            EXPECT_EQ(Scenes().Find<ThemeSelectorPanel>()->GetItemPage(), nullptr);
            EXPECT_FALSE(settings.open);
        }
    }
}

TEST(ThemeSelector, TheWeeklyBacksFollowTheRegularOnesAndThePageOpensOnTheChosenBack)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    // There are 52 weekly backs, at places 0 to 51. With 10 regular ones, the last index would be
    // 61, and no item 62 may be shown.
    const int last = Backs().GetLength() + 51;
    // Chosen before the page opens, since the page has to open scrolled to the current back.
    ThemesController::Instance()->ChangeCurrentCardBackIncludingWeeklies(last);
    PanelManager::Instance()->OpenThemeSelector(ThemeItemType::CardBack, {});
    run.RunFor(0.3s);
    run.Screen.SaveScreenshot("themes-weeklies-phone");
    EXPECT_FALSE(run.Screen.Shows("themeItem" + std::to_string(last + 1)));

    // By its place on the screen, so that nothing scrolls it into view.
    run.Screen.Tap(Testing::Ui::AreaOf(*run.Screen.Find("themeItem" + std::to_string(last - 1))).center());
    // The tapped index, last - 1, is the number of regular backs plus 50, hence place 50 among the
    // weekly ones.
    EXPECT_EQ(ThemesController::Instance()->GetCardBack(), Backs().weeklySprites[50]);
    // The first weekly back is far from the end where the page opened, so it is tapped by name,
    // which brings it into view.
    run.Screen.Tap("themeItem" + std::to_string(Backs().GetLength()));
    EXPECT_EQ(ThemesController::Instance()->GetCardBack(), Backs().weeklySprites[0]);
}

TEST(WeeklyBacks, WeeksBeginOnTheFirstMondayAndTheFiftyThirdIsTheFirst)
{
    // Days before the first Monday belong to the last week of the year before: 4 January 2026 is a
    // Sunday and gives 52. The year 2024 begins on a Monday, so 30 December starts a 53rd week,
    // which counts as 1 and lasts until Sunday 5 January 2025.
    const std::pair<year_month_day, int> cases[] = {
        {2026y / 1 / 4, 52}, {2026y / 1 / 5, 1},    {2026y / 1 / 11, 1},  {2026y / 1 / 12, 2}, {2026y / 12 / 31, 52},
        {2024y / 1 / 1, 1},  {2024y / 12 / 29, 52}, {2024y / 12 / 30, 1}, {2025y / 1 / 5, 1},  {2025y / 1 / 13, 2}};
    for (const auto& [date, week] : cases)
        EXPECT_EQ(ThemeOverrider::GetWeekNumberOfYear(date), week) << DateText(std::chrono::sys_days(date));
}

TEST(WeeklyBacks, TheOfferCanBeRefusedThenAcceptedAndIsNotMadeAgain)
{
    PlayerRun run;
    // A Monday that opens week 1, so the back on offer is the first weekly one. This is why the
    // index stored after acceptance equals the number of regular backs.
    SetDate(run, 2026y / 1 / 5);
    ASSERT_TRUE(run.LaunchIntoGame());

    // Both ways of refusing must remove the popup and the script and leave the stored back at 0.
    // The second round also shows that a refusal does not stop the offer from being made again.
    for (const bool byBackKey : {false, true})
    {
        AskForWeeklyBack(run);
        run.Screen.SaveScreenshot("weekly-offer-phone");
        byBackKey ? run.Screen.PressBack() : run.Screen.Tap("weeklyNo");
        run.RunFor(0.6s);
        EXPECT_FALSE(run.Screen.Shows("weeklyBack"));
        EXPECT_EQ(Scenes().Find<OpenWeekly>(), nullptr);
        EXPECT_EQ(Stored().CardBackIndex, 0);
    }

    AskForWeeklyBack(run);
    run.Screen.Tap("weeklyOk");
    run.RunFor(0.6s);
    EXPECT_EQ(Stored().CardBackIndex, Backs().GetLength());
    EXPECT_EQ(ThemesController::Instance()->GetCardBack(), ThemeOverrider::GetBackOfThisWeek());

    // Once the week's back is in use, asking again gives only a message, and the script still has
    // to remove itself.
    AskForWeeklyBack(run);
    EXPECT_TRUE(run.Screen.ShowsText("The weekly event is already activated"));
    EXPECT_FALSE(run.Screen.Shows("weeklyBack"));
    EXPECT_EQ(Scenes().Find<OpenWeekly>(), nullptr);
}

TEST(WeeklyBacks, TheShippedHolidaysAreOfferedInTheirWeeks)
{
    Testing::LaunchedRun run;
    ThemeOverrider::InitialiseWeeklyEvents();
    WeeklyChangePopup& popup = ThemeOverrider::WeeklyChangeController();
    // The date picks the picture in all rows but the last, where a named event goes before the
    // date: Easter offers the egg even on 25 December.
    const std::tuple<year_month_day, std::string, std::string> cases[] = {
        {2026y / 1 / 4, "", "52-"},        {2024y / 2 / 12, "", "heart"}, {2025y / 3 / 17, "", "clover"},
        {2024y / 10 / 28, "", "pumpkin"},  {2024y / 12 / 23, "", "fir"},  {2024y / 12 / 30, "", "fireworks"},
        {2026y / 12 / 25, "Easter", "egg"}};
    for (const auto& [date, event, picture] : cases)
    {
        SetDate(run, date);
        popup.SetupView(Backs().weeklySprites, {}, event);
        // The offer's index is a place in the list given to SetupView, and at() throws if it lies
        // outside that list.
        EXPECT_THAT(Backs().weeklySprites.at(popup.GetOffer().index).picture, HasSubstr(picture));
    }
}

TEST(WeeklyBacks, TheFirstHolidayThatExistsThisYearWinsAndAnUnknownBackKeepsThePopupHidden)
{
    Testing::LaunchedRun run;
    SetDate(run, 2026y / 2 / 25);
    // The year 2026 has no 29 February, so Leap is passed over. Week 8 runs from 23 February to 1
    // March and holds both other events; First wins by its place in the list, although Second has
    // the earlier date.
    const SpecialEvents events{{{"Leap", 29, 2, "leap"}, {"First", 1, 3, "first"}, {"Second", 24, 2, "second"}}};
    auto& popup = Scenes().Create<WeeklyChangePopup>("Popup", WeeklyPopupTemplate{events, events});

    // The first case fails because the shipped backs have no picture for the event found. The
    // second fails because events are looked up by name, with case, and "first" is only a picture.
    // The third names an event whose day does not exist this year.
    for (const auto& [id, error] : {std::pair{"", "FixedEvent event of week 8 not found"},
                                    {"first", "No special event found for id first"},
                                    {"Leap", "Special event Leap not found"}})
        EXPECT_THAT([&] { popup.SetupView(Backs().weeklySprites, {}, id); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(error)));
    // Checked after the three failures, as each of them must throw before anything is shown.
    EXPECT_FALSE(popup.IsOnScreen());

    // The same week now finds its picture, and the offer gives the place of that picture in this
    // list, 2, not the event's place among the events.
    popup.SetupView({{"leap"}, {"second"}, {"first"}}, {});
    EXPECT_EQ(popup.GetOffer().index, 2);
}

TEST(ThumbnailChooser, ReportsEachNewPickAndClosesOnOk)
{
    PlayerRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    auto& chooser = Scenes().Create<DynamicChangePopup>("Chooser");
    std::vector<int> picks;
    // Records only the indices, in the order in which they are reported.
    chooser.onChoiceSelected.Subscribe(chooser, [&](const ThumbnailData& pick) { picks.push_back(pick.index); });

    const SpriteList& hearts = ThemesDatabase::Instance().cardFaceThemes.defaultCardFace.hearts;
    // An empty list and a group that holds a whole suit are both refused, while the last four
    // hearts alone make a valid group.
    EXPECT_THROW(chooser.SetupThumbnails({}, 0), std::invalid_argument);
    EXPECT_THROW(chooser.SetupFrontThumbnails({{hearts}}, 0), std::invalid_argument);
    chooser.SetupFrontThumbnails({{SpriteList(hearts.end() - 4, hearts.end())}}, 0);
    run.RunFor(0.5s);
    // Eight backs, whatever the number of regular ones: the second of eight rows, each 142 high with a gap of 8.
    chooser.SetupThumbnails(SpriteList(Backs().weeklySprites.begin(), Backs().weeklySprites.begin() + 8), 1);
    run.RunFor(0.5s);
    EXPECT_EQ(chooser.GetCellSize().height(), 142);
    // The position is 1 at the top and falls as the list scrolls. Eight rows take 8 * 150 - 8 =
    // 1192, and the second begins at 150, so the expected value is 1 - 150 / 1192, about 0.874.
    EXPECT_NEAR(chooser.GetScrollPosition(), 1 - 150.0 / (8 * 150 - 8), 0.001);

    // Thumbnail 1 is already chosen at the start, so the first tap reports nothing, nor does the
    // second tap on 2. What remains is 2, then 1.
    for (const char* name : {"thumbnail1", "thumbnail2", "thumbnail2", "thumbnail1"})
    {
        run.Screen.Tap(name);
        run.RunFor(0.2s);
    }
    EXPECT_THAT(picks, ElementsAre(2, 1));
    run.Screen.SaveScreenshot("thumbnail-chooser-phone");
    run.Screen.Tap("chooserOk");
    // The popup needs time to leave the screen after OK, so its absence is checked only after this
    // wait.
    run.RunFor(0.7s);
    EXPECT_FALSE(chooser.IsOnScreen());
}

TEST(DynamicCanvasScaler, MatchesTheShorterSideOfTheScreen)
{
    for (const auto& [profile, match] : {std::pair{Testing::Phone, 0}, {Testing::Tablet, 1}})
    {
        Testing::LaunchedRun run(profile);
        auto& scaler = Scenes().Create<CanvasScaler>("Canvas");
        // A start value between the two expected ones, so neither 0 nor 1 can pass unless the
        // component has set it.
        scaler.MatchWidthOrHeight = 0.5f;
        // No frame is run between adding the component and the check, so the match has to be set
        // as soon as it is added.
        scaler.GetObject().Add<DynamicCanvasScaler>();
        EXPECT_EQ(scaler.MatchWidthOrHeight, match);
    }
}

} // namespace
} // namespace Canasta
