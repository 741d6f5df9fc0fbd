#include "Tessel/Modules/AppRating/AndroidAppRating.h"
#include "Tessel/Modules/AppRating/AppRatingDebugMenu.h"
#include "Tessel/Modules/AppRating/AppRatingModule.h"
#include "Tessel/events/EventManager.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/persistence/DataCacheLite.h"
#include "Tessel/time/TimeProvider.h"
#include "engine/stage/Input.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/QaPage.h"
#include "support/app/PlayerRun.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using namespace std::chrono_literals;
using Platform::SystemUi;
using testing::HasSubstr;
using testing::Not;
using Record = AppRatingModule::StoredData;

// Before anything is saved this gives a default record, so a test can read its fields at any time.
Record Stored()
{
    return DataCacheLite::LoadData<Record>(AppRatingModule::DataPrefsKey).value_or(Record());
}

class AppRatingThreads : public testing::Test, public Testing::TestRun
{
protected:
    void SetUp() override { Start(); }

    // Called again inside a test, it acts as the next launch. With manually set, round ends no
    // longer count towards the prompt.
    void Start(bool manually = false)
    {
        Launch();
        AppRatingModule::CreateInstance().Initialize(manually, EventManager::Instance());
    }

    /// How many rounds end until the prompt shows; 0 when it does not.
    int RoundsUntilAsked(int most = 15)
    {
        // Any open dialog counts as the prompt, so none may be left over when this is called. The
        // prompt it finds stays open for Answer.
        for (int round = 1; round <= most; ++round)
        {
            EventManager::Instance().EmitOnCanDistractUser();
            Step();
            if (SystemUi::Current().Top())
                return round;
        }
        return 0;
    }

    // An empty button name cancels the dialog, and the stars are then ignored. The steps
    // afterwards give a follow-up dialog time to appear.
    void Answer(const std::string& button, int stars = 0)
    {
        button.empty() ? SystemUi::Current().cancel() : SystemUi::Current().Answer(button, "", stars);
        Step(5);
    }

    // Holds the calls of the whole run, not just the latest, so a match may come from an earlier
    // step of the test.
    std::string Journal() const { return Engine::ToJsonText(JournalEntries()); }
};

TEST_F(AppRatingThreads, AHappyPlayerIsLedToTheStoreAndLeftAloneUntilTheNextVersion)
{
    ASSERT_EQ(RoundsUntilAsked(), 11);
    EXPECT_EQ(SystemUi::Current().Top()->Title, "Enjoying Canasta?");
    Answer("Rate", 4);
    EXPECT_TRUE(Stored().RateClicked);
    EXPECT_EQ(SystemUi::Current().GetNotice(), "");
    Answer("Write a review");
    EXPECT_THAT(SystemUi::Current().GetNotice(), HasSubstr("com.example.canasta"));

    // With the same version, 15 more rounds bring no prompt. The new version drops both the answer
    // and the count: had the old count of at least 11 been kept, the first round would ask, not
    // the eleventh.
    Start();
    EXPECT_EQ(RoundsUntilAsked(), 0);
    Build.version = "1.5.0";
    Start();
    EXPECT_EQ(RoundsUntilAsked(), 11);
}

TEST_F(AppRatingThreads, NoStarAsksAgainAndFewStarsOfferAMail)
{
    ASSERT_EQ(RoundsUntilAsked(), 11);
    // Rate without a star is not stored as a rating; OK leads back to the same question, which
    // then takes the three stars.
    Answer("Rate", 0);
    EXPECT_FALSE(Stored().RateClicked);
    Answer("OK");
    Answer("Rate", 3);
    EXPECT_TRUE(Stored().RateClicked);
    Answer("Write to us");
    EXPECT_THAT(Journal(), HasSubstr(Engine::EscapeUrl("Feedback Canasta Android v1.4.2 (3 stars)")));
}

// As Contact us does, and the back key closes the alert as it closes the system's own.
TEST_F(AppRatingThreads, AFeedbackMailThatCannotBeWrittenIsTold)
{
    ASSERT_EQ(RoundsUntilAsked(), 11);
    Answer("Rate", 1);
    // Has to be set before the button is pressed. The failed attempt still enters the journal,
    // which shows that the mail was tried before the alert came up.
    Platform::DesktopDevice::Current().Script("System.OpenUrl", Platform::Conduct::Fail);
    Answer("Write to us");
    EXPECT_THAT(Journal(), HasSubstr("mailto:"));
    const Platform::SystemDialog* alert = SystemUi::Current().Top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->Message, "No e-mail app is set up on this device.");

    Engine::Input().PushKey(Engine::Key::Back);
    Step(2);
    EXPECT_FALSE(SystemUi::Current().Top());
}

// The offer's one button writes the mail, which the back key must not do for the player: it only closes the offer.
TEST_F(AppRatingThreads, TheBackKeyClosesTheOfferOfAMailWithoutWritingIt)
{
    ASSERT_EQ(RoundsUntilAsked(), 11);
    Answer("Rate", 1);
    ASSERT_TRUE(SystemUi::Current().Top());
    ASSERT_EQ(SystemUi::Current().Top()->Buttons, std::vector<std::string>{"Write to us"});

    Engine::Input().PushKey(Engine::Key::Back);
    Step(5);
    EXPECT_FALSE(SystemUi::Current().Top());
    EXPECT_THAT(Journal(), Not(HasSubstr("mailto:")));
}

// The words for the stars of the feedback mail's subject, at one star and at two. A new language needs its row.
constexpr std::tuple<Language, const char*, const char*> StarsInSubject[] = {
    {Language::English, "(1 star)", "(2 stars)"},          {Language::French, "(1 étoile)", "(2 étoiles)"},
    {Language::German, "(1 Stern)", "(2 Sterne)"},         {Language::Greek, "(1 αστέρι)", "(2 αστέρια)"},
    {Language::Indonesian, "(1 bintang)", "(2 bintang)"},  {Language::Italian, "(1 stella)", "(2 stelle)"},
    {Language::Portuguese, "(1 estrela)", "(2 estrelas)"}, {Language::Spanish, "(1 estrella)", "(2 estrellas)"},
    {Language::Turkish, "(1 yıldız)", "(2 yıldız)"},
};

// One star has a text key of its own, so each language goes through the popup twice: French must
// give "(1 étoile)" and then "(2 étoiles)".
TEST_F(AppRatingThreads, TheMailSubjectNamesOneStarInTheSingularInEveryLanguage)
{
    using LocalizationController::Get;
    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(Engine::EnumName(language));
        const auto* row =
            std::ranges::find(StarsInSubject, language, [](const auto& words) { return std::get<0>(words); });
        if (row == std::end(StarsInSubject))
        {
            ADD_FAILURE() << "StarsInSubject in tests/app/AppRatingTest.cpp has no row for "
                          << Engine::EnumName(language) << ": give it the words for one star and for two";
            // A missing row fails the test, but the remaining languages are still checked.
            continue;
        }
        const auto& [rowLanguage, one, two] = *row;
        // The buttons below are looked up by key because their words change with the language.
        LocalizationController::ChangeLanguage(language);
        for (const auto& [stars, words, key] : {std::tuple(1, one, "ts_android_rating_popup_email_subject_one"),
                                                std::tuple(2, two, "ts_android_rating_popup_email_subject")})
        {
            // Shown directly, since counting rounds would bring no second prompt once a rating is
            // stored.
            AppRatingModule::Instance()->ShowRatingPopup();
            Step();
            Answer(Get("ts_android_rating_popup_enjoying_positive_button"), stars);
            Answer(Get("ts_android_rating_popup_email_question_button"));
            // The last call is the one of this pass. The body parameter right behind the words
            // proves that the subject ends with them.
            EXPECT_THAT(Calls("System", "OpenUrl").back(),
                        HasSubstr(Engine::EscapeUrl(Engine::Build().version + " " + words) + "&body="))
                << key << " should name the stars as " << words;
        }
    }
    // The first call belongs to the first supported language, so this holds only while that is
    // English.
    EXPECT_THAT(Calls("System", "OpenUrl").front(),
                HasSubstr(Engine::EscapeUrl("Feedback Canasta Android v1.4.2 (1 star)")));
}

TEST_F(AppRatingThreads, LaterAndCancelWaitMoreThanADayAndNeverIsForGood)
{
    ASSERT_EQ(RoundsUntilAsked(), 11);
    // Each pass ends with the prompt open again, which the next pass answers, and after the loop
    // "Never" does.
    for (const char* button : {"Later", ""})
    {
        Answer(button);
        const std::int64_t pressed = Stored().DateReminderPressed;
        EXPECT_LT(pressed, 0) << "the top bit marks a local time";
        EXPECT_LT(std::chrono::abs(Engine::UtcNow() - ITimeProvider::FromLong(pressed)), 1s);

        Start();
        // 23 hours bring nothing in 15 rounds; 61 minutes more make 24:01, just over a day. The
        // count is long past eleven by then, so the first round asks.
        Clock->Advance(23h);
        EXPECT_EQ(RoundsUntilAsked(), 0);
        Clock->Advance(61min);
        ASSERT_EQ(RoundsUntilAsked(), 1);
    }

    Answer("Never");
    Build.version = "1.5.0";
    Start();
    EXPECT_EQ(RoundsUntilAsked(), 0);
    // The old version in the record shows that the update did not renew it, unlike after a rating.
    EXPECT_EQ(Stored().AppVersion, "1.4.2");
}

TEST_F(AppRatingThreads, OfflineRoundsAreCountedAndThePromptWaitsForTheNetwork)
{
    Platform::DesktopDevice::Current().SetOnline(false);
    // Twelve rounds are one more than the prompt needs, so only the missing network holds it back,
    // and the first round online asks.
    EXPECT_EQ(RoundsUntilAsked(12), 0);
    EXPECT_EQ(Stored().EventCount, 12);
    Platform::DesktopDevice::Current().SetOnline(true);
    EXPECT_EQ(RoundsUntilAsked(), 1);
}

TEST_F(AppRatingThreads, TheQaPageTriggersOnlyAManualPromptAndShowsAnyAtOnce)
{
    Testing::QaPage::Open<AppRatingDebugMenu>(*this).Press("Force Trigger Event");
    EXPECT_TRUE(Logged("set to be handled automatically"));

    Start(true);
    EXPECT_EQ(RoundsUntilAsked(), 0);
    auto page = Testing::QaPage::Open<AppRatingDebugMenu>(*this);
    page.Press("Force Trigger Event");
    // A count of 1 comes from the button alone: the 15 rounds before it were not counted. The line
    // break keeps 10 to 15 from matching.
    EXPECT_THAT(page.ValueOf("Data"), HasSubstr("EventCount: 1\n"));
    page.Press("Show Popup");
    ASSERT_TRUE(SystemUi::Current().Top());

    // Closed by code, the prompt sets no reminder date, whereas the player's cancel does.
    AndroidAppRating::CloseRatingDialog();
    Step(5);
    EXPECT_FALSE(SystemUi::Current().Top());
    EXPECT_EQ(Stored().DateReminderPressed, 0) << "closing it is no answer of the player's";
}

TEST(AppRatingInGame, TheEndOfTheEleventhRoundAsksForStars)
{
    Testing::PlayerRun run;
    run.Profile.apiLevel = 32;
    ASSERT_TRUE(run.LaunchIntoGame([] {
        // Ten rounds are stored before the launch, so the one played below is the eleventh. The
        // version must equal the running one, or the count would start afresh.
        const Record tenRounds{.LaunchCount = 1, .EventCount = 10, .DateFirstLaunched = 1, .AppVersion = "1.4.2"};
        DataCacheLite::SaveData(AppRatingModule::DataPrefsKey, tenRounds);
    }));
    ASSERT_TRUE(run.PlayRound());

    // The star comes before Rate, which without one would only ask again.
    run.Press("systemStar5");
    run.Screen.SaveScreenshot("rating");
    run.Press("system:Rate");
    run.Press("system:Write a review");
    run.Step(5);
    EXPECT_TRUE(run.Screen.ShowsText("The store page of com.example.canasta"));
    EXPECT_TRUE(Stored().RateClicked);
}

} // namespace
} // namespace Tessel
