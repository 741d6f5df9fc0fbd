/*
 * Plays through the settings window as a player does, on phones and tablets and in every supported
 * language, and checks what its rows open, store and say. SettingsRun adds the common steps to a
 * player's run, and LabelsOnDevice uses them to walk through nearly all the game's texts in search
 * of bad line breaks. Stored values, the disk, system dialogs and ad bans are looked at from
 * outside the window. The ban on banners has to last as long as the window and no longer.
 */
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/config/AppDeclination.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/UnwrittenFiles.h"
#include "game/presentation/Presentation.h"
#include "game/save/StoredKeys.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/ui/SystemUi.h"
#include "screens/modal/ZtConfirmationPrompt.h"
#include "screens/settings/SettingsModal.h"
#include "screens/themes/OpenWeekly.h"
#include "support/app/PlayerRun.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

// A player's run with the steps that the tests of the settings share. The waits of 500 ms give a
// window or page time to come in or go before the next look.
struct SettingsRun : Testing::PlayerRun
{
    using PlayerRun::PlayerRun;

    // Starts from the table, since it presses the button there first. With no row named it stops
    // at the list; otherwise it presses the row too, whether that opens a page or just flips a
    // switch.
    void Open(const std::string& row = {})
    {
        Press("settingsButton");
        if (!row.empty())
            Press(row);
        RunFor(500ms);
    }

    // Goes back one level per call: from a page to the list, and from the list to the table.
    void Back()
    {
        Screen.PressBack();
        RunFor(500ms);
    }

    // Gives an empty text both for an item that is not on the screen and for one without words, so
    // a test that must tell them apart has to check that as well.
    std::string TextOf(const std::string& name) const
    {
        const QQuickItem* item = Screen.Find(name);
        return item ? item->property("text").toString().toStdString() : "";
    }

    // Looks for the ban with the settings' own reason, so that a ban set by another window, such
    // as the mini store, is not taken for it.
    static bool AreAdsBanned()
    {
        return std::ranges::count(Tessel::AdVisibilityBanManager::BansOn(Tessel::ZtAdType::Banner), "Setting",
                                  &Tessel::AdVisibilityBan::BanReason) > 0;
    }
};

TEST(Settings, TheBackKeyClosesAPageAndThenTheWindowWhichLetsTheBannerReturn)
{
    for (const auto& [device, profile] : {std::pair("phone", Testing::Phone), std::pair("tablet", Testing::Tablet)})
    {
        SettingsRun run(profile);
        ASSERT_TRUE(run.LaunchIntoGame());
        run.Open();
        EXPECT_TRUE(run.AreAdsBanned());
        run.Screen.SaveScreenshot(std::string("settings-") + device);

        run.Press("settingRules");
        ASSERT_TRUE(run.RunUntilShows("rulesPage"));
        EXPECT_TRUE(run.Screen.ShowsText("500"));
        // The rules put their own name into the title and take the secondary button away; the
        // first step back must restore both.
        EXPECT_EQ(run.TextOf("settingsTitle"), "Rules");
        EXPECT_FALSE(run.Screen.Shows("settingsSecondary"));
        run.Screen.SaveScreenshot(std::string("rules-") + device);

        run.Back();
        EXPECT_FALSE(run.Screen.Shows("rulesPage"));
        EXPECT_TRUE(run.Screen.Shows("settingsSecondary"));
        EXPECT_EQ(run.TextOf("settingsTitle"), "Settings");
        run.Back();
        EXPECT_FALSE(run.Screen.Shows("settingsList"));
        EXPECT_FALSE(run.AreAdsBanned());
    }
}

TEST(Settings, RulesOpenedFromOutsideCloseWithTheWholeWindow)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    PanelManager::Live().OpenRulesPanel();
    ASSERT_TRUE(run.RunUntilShows("rulesPage"));
    // Opened this way the page keeps the window's title, and as the player did not come from the
    // list, the back button closes everything.
    EXPECT_EQ(run.TextOf("settingsTitle"), "Settings");
    run.Press("settingsBack");
    run.RunFor(1s);
    EXPECT_FALSE(run.Screen.Shows("settingsList"));

    // The next ordinary opening must start at the list again and not remember that the rules were
    // opened alone.
    run.Open();
    EXPECT_FALSE(run.Screen.Shows("rulesPage"));
    EXPECT_TRUE(run.Screen.Shows("settingsSecondary"));
}

TEST(Settings, RowsStoreTheSoundAndThePlayersAndLeadToTheLayout)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    run.Open("settingSoundEffects");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("PP_Settings_SoundEffects", -1), 0);

    run.Press("settingPlayers");
    run.Press("twoPlayers");
    EXPECT_EQ(Prefs().GetInt("Players"), 2);

    run.Open("settingHandLayout");
    EXPECT_TRUE(run.Screen.ShowsText("Melds on the table"));
    EXPECT_FALSE(run.Screen.Shows("settingsList"));
}

TEST(Settings, RowsLeadToTheThemesTheStoreTheShareSheetAndTheHelpCentre)
{
    // Each row gets a run of its own, so nothing that one row opened can lie over the list for the
    // next.
    for (const std::string row : {"CardBack", "WeeklyBack", "MoreGames", "Share", "HelpCenter"})
    {
        SCOPED_TRACE(row);
        SettingsRun run;
        ASSERT_TRUE(run.LaunchIntoGame());
        run.Open("setting" + row);
        run.RunFor(1s);
        run.Screen.SaveScreenshot("from-settings-" + row);
        const std::vector<std::string> texts = run.Screen.Texts();
        // The version line is the last text of the list. If the last text on the screen is another
        // one, something has opened over the list.
        EXPECT_THAT(texts.back(), testing::Not(testing::StartsWith("Version"))) << "Nothing opened over the list";

        run.Back();
        run.RunFor(1s);
        // One step back returns to the list from the store, the share sheet and the help, but the
        // two card backs are opened in place of the settings, so there the list stays away.
        EXPECT_EQ(run.Screen.Shows("settingsList"), row != "CardBack" && row != "WeeklyBack");
    }
}

TEST(Settings, EverySheetIsTitledByTheWordsOfTheRowThatOpensItInEveryLanguage)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    for (const Tessel::Language language : Tessel::LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(EnumName(language));
        Tessel::LocalizationController::ChangeLanguage(language);
        // Each row with the keys of its words and of the title of the sheet that it opens.
        const std::tuple<std::string, const char*, const char*> rows[] = {
            {"Players", "Settings_Players", "PlayerChoice_Title"},
            {"HandLayout", "Settings_Layout", "Layout_Title"},
            {"Background", "Settings_Background", "HUD_Themes_Background"},
            {"CardBack", "Settings_CardBack", "HUD_Themes_CardBack"},
            {"CardFace", "Settings_CardFace", "HUD_Themes_CardFront"},
            {"WeeklyBack", "Settings_Weekly", "Weekly_Title"},
            {"HelpCenter", "Settings_Help", "ts_help_title"}};
        for (const auto& [row, rowKey, titleKey] : rows)
        {
            run.Open();
            const std::string words = run.TextOf("setting" + row);
            // TextOf is empty for a row that is not found, and two empty texts would pass as equal
            // below.
            ASSERT_NE(words, "") << row;
            run.Press("setting" + row);
            run.RunFor(1s);
            // The words on the screen are compared, not the translations behind them; the keys
            // only tell in the message which two entries disagree.
            EXPECT_EQ(run.TextOf("dialogTitle"), words)
                << row << ": " << rowKey << " and " << titleKey << " should say the same";

            // Some sheets lie over the list and others replace it, so the number of steps back
            // differs. The limit of three keeps a window that will not close from holding up the
            // test for ever.
            for (int backs = 0; backs < 3 && (run.Screen.Shows("dialogTitle") || run.Screen.Shows("settingsList"));
                 ++backs)
                run.Back();
        }
    }
}

// An address as long as a real one may be.
constexpr const char* LongAddress = "player.support@example.com";

// How much narrower and wider than its own each label is also laid out.
constexpr qreal WidthsTried = 24;

// Walks every label that wraps, as a new player comes upon it. In Brazil the privacy page has a switch with a line
// under it.
struct LabelsOnDevice : testing::TestWithParam<std::string>
{
    SettingsRun run{R"({"base": ")" + GetParam() + R"(", "country": "BR"})"};

    // At the label's own width, and at the widths around it that another device or a longer text would give it.
    void ExpectNoLoneWord(const std::string& where) const
    {
        // Both are expectations and not assertions, so the walk goes on after a bad label and one
        // run names all the places.
        EXPECT_THAT(run.Screen.TextsEndingAParagraphOnALoneWord(), testing::IsEmpty()) << where;
        EXPECT_THAT(run.Screen.TextsWrappingBadlyAround(WidthsTried), testing::IsEmpty()) << where;
    }

    // Goes back until neither the list, a sheet nor the help centre shows, four steps at most. The
    // walks rely on it, as Open can only begin at the table.
    void CloseAll()
    {
        for (int backs = 0; backs < 4 && (run.Screen.Shows("settingsList") || run.Screen.Shows("dialogTitle") ||
                                          run.Screen.Shows("helpCenter"));
             ++backs)
            run.Back();
    }

    // The help remembers who wrote last.
    void Fill(const std::string& input, const std::string& text)
    {
        // A field that still holds its text from an earlier language is left as it is.
        if (!run.TextOf(input).empty())
            return;
        run.Screen.Tap(input);
        run.Screen.Type(text);
    }

    // Opens each page from the table and closes it again, so that no page depends on the one
    // before. The empty name stands for the list itself.
    void WalkTheSettings()
    {
        const std::pair<std::string, std::string> pages[] = {{"", "in the settings"},
                                                             {"Privacy", "on the privacy page"},
                                                             {"Players", "in the players' choice"},
                                                             {"Statistics", "in the statistics"},
                                                             {"Background", "in the tables"},
                                                             {"CardBack", "in the backs"},
                                                             {"CardFace", "in the faces"},
                                                             {"WeeklyBack", "in the weekly back"}};
        for (const auto& [row, where] : pages)
        {
            run.Open(row.empty() ? "" : "setting" + row);
            ExpectNoLoneWord(where);
            CloseAll();
        }
        run.Open("settingRules");
        // A failed assertion leaves only this function. The rest of the settings is then skipped
        // for this language, but the other walks still run.
        ASSERT_TRUE(run.RunUntilShows("rulesPage"));
        ExpectNoLoneWord("in the rules");
        CloseAll();
        run.Open("settingHandLayout");
        run.Press("handDifferentHeight");
        ExpectNoLoneWord("in the layout, changed");
        run.Back();
    }

    void WalkThePromptsAndToasts()
    {
        using Tessel::LocalizationController::Get;
        run.Open("settingPrivacy");
        run.Press("targetedAds");
        run.RunFor(500ms);
        ExpectNoLoneWord("in the question whether to turn personalised ads off");
        // Keeping the ads leaves the consent given, so the same switch asks again in the next
        // language.
        Platform::SystemUi::Current().Answer(Get("ts_gdpr_consent_settings_popup_keep"));
        run.RunFor(500ms);
        run.Back();
        run.Press("settingShare");
        run.RunFor(500ms);
        ExpectNoLoneWord("in the share sheet");
        // The first button of the share sheet copies the link, which brings up the toast checked
        // next.
        Platform::SystemUi::Current().Answer(Platform::SystemUi::Current().Top()->Buttons.front());
        run.RunFor(500ms);
        ExpectNoLoneWord("in the toast of a copied link");
        CloseAll();
        // The device's alert that no app can write mail, whose German words are hyphenated.
        Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Fail);
        run.Open("settingContactUs");
        ExpectNoLoneWord("in the alert that no mail app is set up");
        Platform::SystemUi::Current().Answer(Get("Close"));
        // The scripted failure holds until it is replaced, so without this line every later
        // address would fail to open too.
        Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Prompt);
        CloseAll();
        // The rating prompt's alerts, which the system draws.
        const std::pair<std::string, std::string> alerts[] = {
            {"ts_android_rating_popup_enjoying_title", "ts_android_rating_popup_enjoying_message"},
            {"", "ts_android_rating_popup_notify_message"},
            {"", "ts_android_rating_popup_email_question_message"},
            {"ts_android_rating_popup_review_title", "ts_android_rating_popup_review_message"}};
        for (const auto& [title, message] : alerts)
        {
            // The alerts are shown directly with the game's texts, so the rating prompt itself
            // need not come up.
            Platform::SystemUi::Show(
                {.Title = ReplaceAll(Get(title), "{0}", Get("app_name")), .Message = Get(message), .Buttons = {"OK"}});
            run.RunFor(100ms);
            ExpectNoLoneWord(message);
            // Each alert is answered before the next one comes, or its text would still be there
            // to be measured again.
            Platform::SystemUi::Current().Answer("OK");
        }
        // What the notifications say, in the system's toast of the desktop, and a toast that ends on a long word, such
        // as an address.
        for (const char* key : {"notification_table_waiting", "notification_partner_ready", "notification_new_back"})
        {
            Platform::SystemUi::ShowNotice(Get(key));
            run.RunFor(100ms);
            ExpectNoLoneWord(key);
        }
        Platform::SystemUi::ShowNotice(ReplaceAll(Get("ts_help_kept"), "{0}", LongAddress));
        run.RunFor(100ms);
        ExpectNoLoneWord("in a toast that ends on an address");
        // Lets the last toast run out, so that it is not measured once more on the pages of the
        // help.
        run.RunFor(Platform::SystemUi::NoticeTime);
    }

    void WalkTheHelp()
    {
        run.Open("settingHelpCenter");
        run.RunFor(1s);
        int articles = 0;
        // The articles are numbered from 1 and the loop ends at the first number that is not
        // shown, so the counter ends as the number of articles read. The check for five catches a
        // help centre that lists none, where nothing would have been measured.
        for (; run.Screen.Shows(fmt::format("helpArticle{}", articles + 1)); ++articles)
        {
            run.Press(fmt::format("helpArticle{}", articles + 1));
            run.RunFor(500ms);
            ExpectNoLoneWord(fmt::format("in article {}", articles + 1));
            run.Press("helpBack");
            run.RunFor(500ms);
        }
        EXPECT_EQ(articles, 5);
        run.Press("helpContact");
        // Sent while still empty, the form shows what it asks for, and those texts are measured as
        // well.
        run.Press("helpSend");
        ExpectNoLoneWord("in the request, not filled in");
        Fill("helpName", "ann");
        Fill("helpEmail", "ann@example.com");
        Fill("helpMessage", "hello");
        // Without a connection the request fails but the form keeps its contents, so it can be
        // sent again below without being filled in anew.
        Platform::DesktopDevice::Current().SetOnline(false);
        run.Press("helpSend");
        ExpectNoLoneWord("in the toast of a request that was not sent");
        Platform::DesktopDevice::Current().SetOnline(true);
        run.Press("helpSend");
        ExpectNoLoneWord("in the notice of a request");
        CloseAll();
    }

    void WalkThePopupsAndTheBoards()
    {
        // Goes through all values of the enumeration, so a message added to it is measured without
        // a change here. The two numbers are the same for each message.
        for (const MessageOK rule : EnumValues<MessageOK>())
        {
            Presentation::Popups().DisplayMessageOk(rule, 40, 50);
            run.RunFor(500ms);
            ExpectNoLoneWord(EnumName(rule));
            // Tapping the message closes it, which must happen before the next one is shown.
            run.Press("ruleMessage");
            run.RunFor(500ms);
        }
        Presentation::Popups().DisplayMessageYesOrNo(MessageYesNo::CanGoOut, [](auto) {});
        run.RunFor(500ms);
        ExpectNoLoneWord("in the partner's question");
        run.Press("answerNo");
        run.Press("newGameButton");
        ExpectNoLoneWord("in the new game's question");
        run.Back();
        // The offer is created directly, so the walk need not wait for the game to make it.
        Scenes().Create<OpenWeekly>("OpenWeekly");
        run.RunFor(600ms);
        ExpectNoLoneWord("in the weekly offer");
        run.Back();

        // The scores are made up and only fill the boards; no round has to be played to its end.
        Presentation::RoundScoreBoard().EnablePanel({.OldGameScores = {{1240, 385}}, .GameScores = {{1500, 900}}});
        run.RunFor(1s);
        ExpectNoLoneWord("on the round's board");
        Presentation::GameScoreBoard().EnablePanel({.GameScores = {{5100, 4000}}, .PastScores = {{{1240, 385}}}});
        run.RunFor(1s);
        ExpectNoLoneWord("on the game's board");
        // Leaves the board for the next game and waits for the player's turn, so that the walk in
        // the next language starts from a table that can be used.
        run.Press("gameBoardNext");
        ASSERT_TRUE(run.RunUntilHumanPlays());
    }
};

// One run serves all the languages, so each walk has to leave the table clear for the next. The
// language changes while the game runs, as it would for a player.
TEST_P(LabelsOnDevice, NoParagraphEndsOnALoneWordInAnyLanguage)
{
    ASSERT_TRUE(run.LaunchIntoGame());
    // The help's notice of a request ends on the address to write to.
    Tessel::AppDeclinationManager::AppDeclination()->ContactUsEmail = LongAddress;
    // Only turning the switch off asks.
    Tessel::ConsentManager::Instance().Ads().GiveConsent();
    for (const Tessel::Language language : Tessel::LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(EnumName(language));
        Tessel::LocalizationController::ChangeLanguage(language);
        WalkTheSettings();
        WalkThePromptsAndToasts();
        WalkTheHelp();
        WalkThePopupsAndTheBoards();
    }
}

// The parameter is also the end of the test's name, where googletest takes only letters, digits
// and underscores, so it has to stay a plain word and not a whole profile.
INSTANTIATE_TEST_SUITE_P(Devices, LabelsOnDevice, testing::Values("phone", "tablet"),
                         [](const auto& info) { return info.param; });

// The device's alert that no app writes mail has no title, so the question's title is the first that the dialog shows.
TEST(Settings, TheQuestionWhetherToTurnPersonalisedAdsOffIsTitledAfterAnAlertWithoutATitle)
{
    using Tessel::LocalizationController::Get;
    for (const auto& [device, profile] : {std::pair("phone", Testing::Phone), std::pair("tablet", Testing::Tablet)})
    {
        SettingsRun run(profile);
        ASSERT_TRUE(run.LaunchIntoGame());
        Tessel::ConsentManager::Instance().Ads().GiveConsent();
        Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Fail);
        run.Open("settingContactUs");
        ASSERT_TRUE(Platform::SystemUi::Current().Top());
        EXPECT_EQ(Platform::SystemUi::Current().Top()->Title, "");
        // Buttons of system dialogs are found by their translated label after the prefix system:,
        // hence the text is fetched by its key.
        run.Press("system:" + Get("Close"));
        run.Press("settingPrivacy");
        run.Press("targetedAds");
        run.RunFor(500ms);
        // The dialog has just been used without a title, and the question's title must appear in
        // it all the same.
        EXPECT_EQ(run.TextOf("systemTitle"), Get("ts_gdpr_consent_settings_popup_title"));
        run.Screen.SaveScreenshot(std::string("personalised-ads-question-") + device);
        run.Press("system:" + Get("ts_gdpr_consent_settings_popup_keep"));
        EXPECT_FALSE(Platform::SystemUi::Current().Top());
    }
}

TEST(Settings, RepeatingTheTutorialLiftsTheBanThoughTheWindowIsDestroyedAsItHides)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    run.Open("settingRepeatTutorial");
    // Nothing closes the window by hand here. The tutorial starts within these three seconds, and
    // the ban has to be gone by then.
    run.RunFor(3s);
    EXPECT_TRUE(run.Screen.ShowsText("Skip tutorial"));
    EXPECT_FALSE(run.AreAdsBanned());
}

TEST(Settings, TheStatisticsShowWhatIsStoredUntilTheyAreCleared)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    // The values are stored before the page opens, as a finished game would leave them: one win,
    // and 1240 as the only and so the best round.
    GamePersistence::IncrementAndSaveGameStatistics(StatisticsItem::Statistics_games_wins);
    GamePersistence::SaveRoundScoreStatistics(1240);
    run.Open("settingStatistics");
    EXPECT_EQ(run.TextOf("Statistics_games_wins"), "1");
    EXPECT_EQ(run.TextOf("Statistics_round_best"), "1240 pts");
    run.Screen.SaveScreenshot("statistics");

    // On this page the secondary button clears the statistics, and the labels must follow at once,
    // without the page being opened again.
    run.Press("settingsSecondary");
    EXPECT_EQ(run.TextOf("Statistics_games_wins"), "0");
    EXPECT_EQ(run.TextOf("Statistics_round_best"), "0 pts");
}

TEST(Settings, InTheUnitedStatesThePrivacyPageTurnsPersonalisedAdsOff)
{
    SettingsRun run(R"({"base": "phone", "country": "US"})");
    ASSERT_TRUE(run.LaunchIntoGame());
    run.Open("settingPrivacy");
    // In this country the page offers the switch for targeted ads and not the button to the
    // consent form; the test for Germany expects the reverse.
    EXPECT_FALSE(run.Screen.Shows("consentFormButton"));
    EXPECT_EQ(run.TextOf("settingsTitle"), "Settings");
    run.Screen.SaveScreenshot("privacy");

    run.Press("targetedAds");
    run.Press("system:Turn off");
    run.RunFor(1s);
    // With -1 as the fallback, only an answer that was really written can read as 0.
    EXPECT_EQ(Prefs().GetInt("targeted_ads", -1), 0);
}

// A privacy answer that the disk refuses would come back as the old one after a crash: the player hears of it as of a
// game that cannot be saved, and it is written as soon as the disk has room, without waiting for a pause.
TEST(Settings, APrivacyAnswerThatTheDiskRefusesIsToldAndWrittenOnceThereIsRoom)
{
    SettingsRun run(R"({"base": "phone", "country": "US"})");
    ASSERT_TRUE(run.LaunchIntoGame());
    run.Open("settingPrivacy");
    // Counting from the operations done so far, the next million fail, which amounts to a full
    // disk from here on.
    run.Disk->FailAt(run.Disk->CountOperations(), 1'000'000);
    run.Press("targetedAds");
    run.Press("system:Turn off");
    run.RunFor(1s);
    // Exactly one message: further attempts that fail must not tell the player again.
    EXPECT_EQ(run.CountLogged("MESSAGE OK: Your game cannot be saved"), 1);

    // A count of zero lets every operation succeed again. Then one retry period has to be enough,
    // with no other change and no pause to set off the writing.
    run.Disk->FailAt(0, 0);
    run.RunFor(Engine::WriteRetryPeriod);
    // Reads the file on the disk, because the preferences in memory would show the new answer even
    // if it had not been written.
    EXPECT_THAT(run.Disk->Read("/data/preferences.json"), testing::HasSubstr(R"("targeted_ads":0)"));
    EXPECT_EQ(Engine::Unwritten().Summary(), std::nullopt);
}

// On a device without a browser the links to the terms and the privacy policy are answered, in the device's
// language, as a missing mail app is.
TEST(Settings, TheLegalLinksSaySoWhereNoBrowserOpensThem)
{
    for (const auto& [profile, words, close] :
         {std::tuple(Testing::Phone, "No web browser is set up on this device.", "Close"),
          std::tuple(R"({"base": "tablet", "language": "de"})", "Auf diesem Gerät ist kein Webbrowser eingerichtet.",
                     "Schließen")})
    {
        SettingsRun run(profile);
        ASSERT_TRUE(run.LaunchIntoGame());
        run.Open("settingPrivacy");
        run.Press("privacyPolicy");
        // With the browser still at work the link opens without an alert, so the alerts below come
        // from the scripted failure alone.
        EXPECT_FALSE(Platform::SystemUi::Current().Top()) << "A browser opens the page";

        Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Fail);
        // The failure stays scripted for both links, and each alert has to be closed before the
        // next link can be pressed.
        for (const char* link : {"privacyPolicy", "termsOfUse"})
        {
            run.Press(link);
            const Platform::SystemDialog* alert = Platform::SystemUi::Current().Top();
            ASSERT_TRUE(alert) << link;
            EXPECT_EQ(alert->Title, "");
            EXPECT_EQ(alert->Message, words);
            run.Press(std::string("system:") + close);
            EXPECT_FALSE(Platform::SystemUi::Current().Top());
        }
        EXPECT_THAT(run.Calls("System", "OpenUrl"), testing::Each(testing::HasSubstr("https://")));
    }
}

TEST(Settings, InGermanyThePrivacyPageLeadsToTheConsentForm)
{
    SettingsRun run(R"({"base": "phone", "country": "DE"})");
    // Only as a new player does the run come upon the question for consent, which has to be
    // answered first on the game's own page and then in the system's form.
    run.IsReturningPlayer = false;
    run.LaunchWithoutTutorial();
    run.RunFor(500ms);
    run.Screen.Tap("consentPlay");
    ASSERT_TRUE(run.RunUntil([&] { return run.Screen.Shows("system:Consent"); }));
    run.Screen.Tap("system:Consent");
    ASSERT_TRUE(run.RunUntilHumanPlays());
    run.Open();
    // The window is open while the language changes, so the row must take its new words without
    // being opened again.
    Tessel::LocalizationController::ChangeLanguage(Tessel::Language::German);
    EXPECT_EQ(run.TextOf("settingRules"), "Regeln");
    run.Press("settingRules");
    ASSERT_TRUE(run.RunUntilShows("rulesPage"));
    EXPECT_TRUE(run.Screen.ShowsText("Punkte"));
    run.Screen.SaveScreenshot("rules-german");
    run.Back();
    run.Press("settingPrivacy");
    // The button to the consent form stands here in place of the switch for targeted ads.
    EXPECT_TRUE(run.RunUntilShows("consentFormButton"));
    EXPECT_FALSE(run.Screen.Shows("targetedAds"));
    run.Back();
    run.Screen.SaveScreenshot("settings-german");
}

TEST(Settings, RowKindsThatTheGameDoesNotUseSaveOnlyWhatThePlayerChanges)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    const auto asking = std::make_shared<SettingsBooleanEntry>("Asking");
    asking->shouldAskForUserConfirmation = true;
    asking->questionFields = {"Hints", "Show hints while you play?", "", ""};
    const auto slider = std::make_shared<SettingsIntegerEntry>("Speed");
    // A slider from 10 to 50 in steps of 10.
    std::tie(slider->minValue, slider->maxValue, slider->step) = std::tuple(10, 50, 10);
    const auto list = std::make_shared<SettingsStringListEntry>("Order");
    list->options = {"Rank", "Suit", "Value"};
    const auto stepless = std::make_shared<SettingsIntegerEntry>("Stepless");
    // Both stored values lie outside what their entries allow: 900 is brought down to the maximum
    // of 50, and index 7 of a list of three falls back to the first option, Rank.
    Prefs().SetInt(slider->PrefKey(), 900);
    Prefs().SetInt(list->PrefKey(), 7);
    EXPECT_EQ(slider->LoadValue(), 50);
    EXPECT_EQ(list->LoadValue(), "Rank");

    std::vector<std::string> saved;
    // The empty entry in the middle must be passed over, and the slider that was given no range or
    // step must not keep the window from being built.
    auto& window = Scenes().Create<SettingsModal>("Window", SettingsEntries{asking, nullptr, slider, list, stepless});
    SettingsModal::OnSettingInvoked().Subscribe(window,
                                                [&](SettingsEntryAbstract* entry) { saved.push_back(entry->name); });
    window.Show();

    run.Press("settingAsking");
    ASSERT_TRUE(run.RunUntilShows("btn Yes"));
    run.Screen.SaveScreenshot("prompt");
    // The prompt is answered twice, by the tap and then directly while it still exists. The second
    // answer must have no effect, so Asking is saved once.
    const QPointF yes = Testing::Ui::AreaOf(*run.Screen.Find("btn Yes")).center();
    run.Screen.Tap(yes);
    Scenes().Find<ZtConfirmationPrompt>()->ConfirmationResultLocal(ConfirmationOption::Yes);
    run.RunFor(500ms);
    EXPECT_TRUE(asking->LoadValue());

    run.Press("settingSpeedSlider");
    run.Press("settingOrder");
    run.Press("settingOrder2");
    // The press lands on the middle of the slider, halfway from 10 to 50, which is 30 and already
    // a whole step. The list stores the index of its option, here 2 for Value.
    EXPECT_EQ(slider->LoadValue(), 30);
    EXPECT_EQ(Prefs().GetInt(list->PrefKey()), 2);
    // Correcting the stored values and building the window save nothing; each entry appears once,
    // in the order in which the player changed it.
    EXPECT_THAT(saved, ElementsAre("Asking", "Speed", "Order"));
}

TEST(ModalWindows, OnlyTheNewestOfAStackDimsTheScreenAndTheBackKeyCancelsIt)
{
    SettingsRun run;
    ASSERT_TRUE(run.LaunchIntoGame());
    std::vector<ConfirmationOption> answers;
    for (const char* title : {"Rules", "Close"})
        ModalsController::RequestConfirmationPromptHandler(
            title, title, {}, {ConfirmationOption::OK}, [&](ConfirmationOption answer) { answers.push_back(answer); },
            ConfirmationOption::None);
    run.RunFor(500ms);
    // The list runs from the oldest window to the newest. It is taken before the back key is
    // pressed, and the entry of a window that has closed turns false.
    const auto windows = AbstractShowable::ActiveWindows();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0]->GetBlockerAlpha(), 0);
    EXPECT_EQ(windows[1]->GetBlockerAlpha(), 1);

    run.Back();
    EXPECT_FALSE(windows[1]);
    // With the newest window gone, the one below takes over the dimming, so the screen is darkened
    // by one window at a time.
    EXPECT_EQ(windows[0]->GetBlockerAlpha(), 1);
    run.Press("btn OK");
    // The back key answers Cancel although the prompt offers only OK, and the newer prompt answers
    // first.
    EXPECT_THAT(answers, ElementsAre(ConfirmationOption::Cancel, ConfirmationOption::OK));
}

} // namespace
} // namespace Canasta
