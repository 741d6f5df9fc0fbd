/*
 * Plays the first start of a new player up to the moment the game loads, for different countries
 * and for a consent form that is answered, late, silent or failing. The panel comes first, then in
 * Europe the form, and only then the gate opens. A start must neither hang on a service nor treat
 * a missing answer as a consent. The tests tap real controls in a window, and read the analytics
 * events, the preferences and the calls to partners to see what was decided. Several also check
 * the layout in many languages.
 */
#include "Tessel/Modules/Consent/Att/AttManager.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/startup/TesselInitializer.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/ui/SystemUi.h"
#include "screens/startup/LoadingPanel.h"
#include "support/Ui.h"
#include "support/app/AppRun.h"

#include <QQuickItem>
#include <gmock/gmock.h>

namespace
{

using namespace std::chrono_literals;
using namespace testing;
using Engine::Prefs;
using Platform::Conduct;
using Platform::DesktopDevice;
using Testing::AppRun;

struct StartUpGateTest : Test
{
    // The run has to be declared before ui, which is built from it.
    AppRun run{R"({"base": "phone"})"};
    Testing::Ui ui{run};

    // May be called more than once in a test. The preferences then have to be cleared in prepare,
    // or the answer stored by the earlier round would skip the panel.
    void InstallFresh(const std::string& country, const Engine::Action& prepare = {})
    {
        // So that there is a log to read.
        run.Build.isDevelopmentBuild = true;
        run.WithWindow = true;
        run.IsReturningPlayer = false;
        run.Profile.country = country;
        run.Launch(prepare);
        // Half a second is enough for the panel to appear, and the tests tap it right afterwards.
        run.RunFor(0.5s);
    }

    bool ReachesTheGame(Engine::Duration within = 1s) { return run.RunUntil(AppRun::HasPassedGate, within); }

    /// The game has loaded without waiting for the form, and so without a consent: the consent follows the form, whose
    /// answer is reported once it brings a change.
    void AnswerTheFormThatCameTooLate()
    {
        // The record made when the game loaded comes first; the later answer must add to it and
        // not replace it.
        EXPECT_THAT(Reported("zt_targeted_ads_settings"), ElementsAre("no_consent"));
        EXPECT_EQ(run.Calls("Crashlytics", "SetCollectionEnabled").back(), "[false]");

        // The form may come long after the game has loaded, so this wait is far longer than the
        // others.
        ASSERT_TRUE(run.RunUntil([&] { return ui.Shows("system:Consent"); }, 40s));
        ui.Tap("system:Consent");
        run.RunFor(1s);
        EXPECT_TRUE(Tessel::ConsentManager::Instance().Ads().IsConsentGiven());
        EXPECT_EQ(run.Calls("Crashlytics", "SetCollectionEnabled").back(), "[true]");
        EXPECT_THAT(Reported("zt_targeted_ads_settings"), ElementsAre("no_consent", "consent"));
    }

    /// The type of each analytics event of this name.
    std::vector<std::string> Reported(const std::string& event) const
    {
        std::vector<std::string> types;
        for (const Platform::JournalEntry& entry : run.JournalEntries())
            if (entry.service == "FirebaseAnalytics" && entry.call == "LogEvent" && entry.args[0] == event)
                types.push_back(entry.args[1].value("type", ""));
        return types;
    }
};

TEST_F(StartUpGateTest, AnAmericanPressesPlayOnceAndIsNeverAskedAgain)
{
    InstallFresh("US");
    ui.SaveScreenshot("consent-us");
    // In the US the consent is already stored when the panel shows, and there is no separate
    // button to accept. The modules still wait for the tap.
    EXPECT_EQ(Prefs().GetInt("targeted_ads"), 1);
    EXPECT_FALSE(ui.Shows("consentAccept"));
    EXPECT_FALSE(Tessel::TesselInitializer::Instance()->Initialized());

    // Subscribed before the tap, since the status may change as soon as the start goes on.
    int trackingPrompts = 0;
    Tessel::AttManager::Instance().OnAttStatusChanged.Subscribe(Engine::Runtime::Current(),
                                                                [&](Tessel::AttStatus) { ++trackingPrompts; });
    ui.Tap("consentPlay");
    ASSERT_TRUE(ReachesTheGame());
    EXPECT_EQ(Prefs().GetInt("consent3_terms"), 1);
    EXPECT_EQ(run.CountLogged("InitializeModule ANRWatchCat"), 1);
    EXPECT_EQ(trackingPrompts, 1);
    EXPECT_THAT(Reported("zt_targeted_ads"), ElementsAre("consent"));
    // This event belongs to the form, which is not shown here, so there must be none.
    EXPECT_THAT(Reported("zt_targeted_ads_settings"), IsEmpty());
    EXPECT_THAT(Reported("zt_attribution"), SizeIs(1));
    EXPECT_FALSE(ui.Shows("loadingPanel"));

    run.Launch();
    // The panel is looked for on every frame, because one that flashed up briefly would be missed
    // by a check at the end. The limit of eight frames also keeps a blocked start from looping for
    // ever.
    for (int frame = 0; frame < 8 && !AppRun::HasPassedGate(); ++frame)
    {
        EXPECT_FALSE(ui.Shows("consentPlay"));
        run.Step();
    }
    EXPECT_TRUE(AppRun::HasPassedGate());
    EXPECT_TRUE(Tessel::TesselInitializer::Instance()->Initialized());
}

TEST_F(StartUpGateTest, ABrazilianMayPlayWithoutPersonalisedAds)
{
    InstallFresh("BR");
    ui.SaveScreenshot("consent-br");
    EXPECT_TRUE(ui.Shows("consentAccept"));
    EXPECT_FALSE(ui.Shows("consentPlay"));

    ui.Tap("consentNonRelevantAds");
    ASSERT_TRUE(ReachesTheGame());
    // The default of -1 tells a stored refusal, which is 0, from a key that was never written.
    EXPECT_EQ(Prefs().GetInt("targeted_ads", -1), 0);
    EXPECT_THAT(Reported("zt_targeted_ads"), ElementsAre("no_consent"));
    EXPECT_THAT(run.Calls("Crashlytics", "SetCollectionEnabled"), Each("[false]"));
}

TEST_F(StartUpGateTest, NoParagraphOfTheDisclaimerEndsOnALoneWordInAnyLanguage)
{
    InstallFresh("BR");
    for (const Tessel::Language language : Tessel::LocalizationController::GetSupportedLanguages())
    {
        Tessel::LocalizationController::ChangeLanguage(language);
        // Gives the panel time to lay out the new text before its lines are examined.
        run.RunFor(0.1s);
        const QQuickItem* disclaimer = ui.Find("consentDisclaimer");
        ASSERT_TRUE(disclaimer);
        EXPECT_FALSE(Testing::Ui::EndsAParagraphOnALoneWord(*disclaimer)) << Engine::EnumName(language);
    }
}

// The first answer, the one that the privacy options then change it to.
struct EuropeanAnswerTest : StartUpGateTest, WithParamInterface<std::pair<std::string, std::string>>
{
    static std::string TypeOf(const std::string& answer) { return answer == "Consent" ? "consent" : "no_consent"; }

    std::string Last(const char* service, const char* call) const
    {
        const std::vector<std::string> calls = run.Calls(service, call);
        // Without any call this is an empty text, which fails the comparison and avoids calling
        // back() on an empty list.
        return calls.empty() ? "" : calls.back();
    }

    void ExpectPartnersToFollow(const std::string& answer) const
    {
        // The three switches take the same value, so a partner that is left behind after a change
        // of mind shows up here.
        const std::string told = answer == "Consent" ? "[true]" : "[false]";
        EXPECT_EQ(Last("Facebook", "SetAdvertiserTrackingEnabled"), told);
        EXPECT_EQ(Last("Facebook", "SetAdvertiserIdCollectionEnabled"), told);
        EXPECT_EQ(Last("Crashlytics", "SetCollectionEnabled"), told);
    }
};

// Ads are requested either way, but only a consent lets the partners track: a refusal keeps Facebook's two switches and
// crash collection off, and the settings event says which it was.
TEST_P(EuropeanAnswerTest, TheFormAfterThePanelDecidesWhatIsTrackedUntilThePrivacyOptionsChangeIt)
{
    const auto& [first, then] = GetParam();
    InstallFresh("FR");
    ui.Tap("consentPlay");
    // Twenty seconds is longer than the time a silent plugin is given. A form that is on the
    // screen is waited for without such a limit, and nothing is reported until it is answered.
    run.RunFor(20s);
    ui.SaveScreenshot("consent-form");
    EXPECT_FALSE(AppRun::HasPassedGate());

    EXPECT_THAT(Reported("zt_targeted_ads"), IsEmpty());

    ui.Tap("system:" + first);
    ASSERT_TRUE(ReachesTheGame());
    run.RunFor(2s);
    ExpectPartnersToFollow(first);
    EXPECT_THAT(Reported("zt_targeted_ads"), ElementsAre(TypeOf(first)));
    EXPECT_THAT(Reported("zt_targeted_ads_settings"), ElementsAre(TypeOf(first)));
    // Loading the footer is expected after a refusal as well, since that limits tracking and not
    // advertising.
    EXPECT_THAT(run.Calls("com.tovalo.android.admobmediation.TsAdmobFooter", "Load"), Not(IsEmpty()));

    // The same form, now opened from within the game. The loading screen has to cover the game
    // until the answer is given and be gone afterwards.
    Tessel::ConsentManager::Instance().ShowConsentForm();
    run.RunFor(1s);
    EXPECT_TRUE(ui.Shows("tesselLoadingScreen"));
    ui.Tap("system:" + then);
    run.RunFor(1s);
    EXPECT_FALSE(ui.Shows("tesselLoadingScreen"));
    ExpectPartnersToFollow(then);
    // The first event records the answer at the start and is not repeated; a change of mind adds
    // only to the settings event.
    EXPECT_THAT(Reported("zt_targeted_ads"), ElementsAre(TypeOf(first)));
    EXPECT_THAT(Reported("zt_targeted_ads_settings"), ElementsAre(TypeOf(first), TypeOf(then)));
}

// Both directions are needed: one shows that the partners are switched off again, the other that
// they are switched on later.
INSTANTIATE_TEST_SUITE_P(Answers, EuropeanAnswerTest,
                         Values(std::pair("Consent", "Do not consent"), std::pair("Do not consent", "Consent")));

// The consent form's title, and those of the other sheets that the system or a vendor draws, in all their languages.
TEST_F(StartUpGateTest, NoTitleOfASystemSheetLeavesAWordAloneInAnyLanguage)
{
    InstallFresh("FR");
    for (const std::string sheet : {"ConsentForm", "UpdatePrompt", "NotificationPrompt"})
    {
        const Engine::Json languages = Engine::ParseJson(Engine::Resources::Load("desktop/" + sheet + ".json").value());
        for (const auto& [language, texts] : languages.items())
        {
            SCOPED_TRACE(sheet + " " + language);
            // The English texts decide which key a sheet uses for its heading, and the other
            // languages must have the same one.
            const std::string key = languages.at("en").contains("title") ? "title" : "question";
            if (!texts.contains(key))
            {
                // Reports the gap and goes on, so that one run names all the languages that lack
                // the key.
                ADD_FAILURE() << "desktop/" << sheet << ".json lacks \"" << key << "\" in \"" << language << "\"";
                continue;
            }
            const std::string title = texts.at(key);
            Platform::SystemUi::Show({.Style = Platform::SystemDialog::Shape::Sheet,
                                      .Title = Engine::ReplaceAll(title, "{0}", Engine::Build().productName),
                                      .Buttons = {"OK"}});
            run.RunFor(0.1s);
            const QQuickItem* shown = ui.Find("systemTitle");
            ASSERT_TRUE(shown);
            EXPECT_FALSE(Testing::Ui::EndsAParagraphOnALoneWord(*shown))
                << shown->property("text").toString().toStdString();
            // Closes this sheet before the next is shown, so that the title found then is the new
            // one.
            Platform::SystemUi::Current().Answer("OK");
        }
    }
}

TEST_F(StartUpGateTest, APluginThatCannotTellItsFormIsOnScreenIsWaitedForOnce)
{
    InstallFresh("DE", [] {
        Platform::AndroidObject& plugin = Platform::Android().DefineClass("com.tovalo.android.umpconsent.UmpConsent");
        // The object is made with the original constructor before that is redefined. From then on
        // the app gets this same object, whose other methods work as before while isFormOnScreen
        // throws.
        const auto made = plugin.Call<Platform::AndroidRef>(Platform::AndroidBridge::Constructor);
        made->Define("isFormOnScreen", []() -> bool { throw Platform::AndroidException("NoSuchMethodError"); });
        plugin.Define(Platform::AndroidBridge::Constructor, [made] { return made; });
    });
    ui.Tap("consentPlay");
    // Without knowing that the form is showing, the start cannot wait for it as usual. It gives up
    // after its time-out and loads the game.
    ASSERT_TRUE(ReachesTheGame(20s));
    AnswerTheFormThatCameTooLate();
}

TEST_F(StartUpGateTest, AFormThatComesAfterEveryTimeOutStillSetsTheConsent)
{
    // Here the form does arrive, but only after the start has stopped waiting, so the game is
    // already running when it is answered.
    InstallFresh("DE",
                 [] { DesktopDevice::Current().Script("UmpConsent.loadAndShowConsentFormIfRequired", Conduct::Late); });
    ui.Tap("consentPlay");
    ASSERT_TRUE(ReachesTheGame(20s));
    AnswerTheFormThatCameTooLate();
}

// A form that cannot be asked, or that never answers, leaves the player without a consent, and its first record says
// so.
TEST_F(StartUpGateTest, AFormThatFailsOrIsSilentIsRecordedAsNoConsent)
{
    // Each of the two plugin calls is tried both with an error and with no answer at all, as these
    // take different ways out: an error callback and a time-out.
    const std::tuple<const char*, Conduct, const char*> cases[] = {
        {"requestConsentInfoUpdate", Conduct::Hang, "silent on the consent information"},
        {"requestConsentInfoUpdate", Conduct::Fail, "failing on the consent information"},
        {"loadAndShowConsentFormIfRequired", Conduct::Fail, "failing on the form"},
        {"loadAndShowConsentFormIfRequired", Conduct::Hang, "silent on the form"}};
    for (const auto& [method, conduct, how] : cases)
    {
        SCOPED_TRACE(how);
        InstallFresh("DE", [method = std::string("UmpConsent.") + method, conduct = conduct] {
            // Clears the stored answers and the plugin's own state, so that each case begins like
            // a first start and not with what the previous one left.
            Prefs().DeleteAll();
            DesktopDevice::Current().SaveState("UmpConsent", Engine::Json::object());
            DesktopDevice::Current().Script(method, conduct);
        });
        ui.Tap("consentPlay");
        ASSERT_TRUE(ReachesTheGame(20s));
        run.RunFor(1s);
        // One entry is expected in each round, so the journal must begin anew with the launch.
        EXPECT_THAT(Reported("zt_targeted_ads"), ElementsAre("no_consent"));
    }
}

TEST_F(StartUpGateTest, ASilentPluginCostsSevenSecondsOfTheLoadingScreen)
{
    InstallFresh("DE", [] { DesktopDevice::Current().Script("UmpConsent.requestConsentInfoUpdate", Conduct::Hang); });
    ui.Tap("consentPlay");
    EXPECT_EQ(Prefs().GetInt("google_consent_data"), 1);

    const Engine::Handle loading = Engine::Scenes().Find<Canasta::LoadingPanel>();
    // The waits add up to the limit of seven seconds: 1.4 + 2.7 = 4.1 for the two looks at the
    // loading screen, another 2.7 makes 6.8, where the game must not have loaded, and 0.5 more
    // makes 7.3, where it must have.
    run.RunFor(1.4s);
    EXPECT_EQ(loading->Dots().size(), 1);
    EXPECT_GT(loading->OverlayAlpha(), 0.5f);
    // By 4.1 seconds the dark overlay has faded out completely and the row has grown from one dot
    // to five.
    run.RunFor(2.7s);
    ui.SaveScreenshot("loading");
    EXPECT_EQ(loading->Dots().size(), 5);
    EXPECT_EQ(loading->OverlayAlpha(), 0);

    EXPECT_FALSE(ReachesTheGame(2.7s));
    EXPECT_TRUE(ReachesTheGame(0.5s));
    EXPECT_TRUE(run.Logged("[UMP] Consent request timeout."));
}

TEST_F(StartUpGateTest, TermsThatAnOlderVersionStoredSkipThePanel)
{
    for (const std::string country : {"BR", "DE"})
    {
        InstallFresh(country, [] {
            Prefs().DeleteAll();
            Prefs().SetInt("terms", 1);
        });
        // The old terms replace only the panel. In Germany the consent form is still due and has
        // to be answered; in Brazil nothing is left to ask.
        if (country == "DE")
            ui.Tap("system:Consent");

        EXPECT_TRUE(ReachesTheGame()) << country;
        // The old key is moved and not just read: it is gone afterwards and the current one is
        // set.
        EXPECT_FALSE(Prefs().HasKey("terms"));
        EXPECT_EQ(Prefs().GetInt("consent3_terms"), 1);
    }
}

TEST_F(StartUpGateTest, TheGameLoadsOfflineAndWithEveryServiceFaulting)
{
    run.Profile.online = false;
    InstallFresh("DE", [] {
        // These calls fail on top of the missing connection, and the logged failure proves that
        // the script took effect.
        for (const char* call : {"FirebaseApp.CheckDependencies", "Crashlytics.SetCollectionEnabled",
                                 "FirebaseAnalytics.SetCollectionEnabled", "RemoteConfig.SetDefaults"})
            DesktopDevice::Current().Script(call, Conduct::Fail);
    });
    ui.Tap("consentPlay");

    EXPECT_TRUE(ReachesTheGame(7s));
    EXPECT_TRUE(run.Logged("Crashlytics.SetCollectionEnabled failed"));
}

TEST_F(StartUpGateTest, TheLinksOfTheDisclaimerOpen)
{
    InstallFresh("US");
    const QRectF text = Testing::Ui::AreaOf(*ui.Find("consentDisclaimer"));
    // Both links stand on the last line of the text, one on each side of its centre, so the taps
    // go 70 to the left and right and 10 above the lower edge. The left one must open the terms.
    for (const double offset : {-70, 70})
        ui.Tap(QPointF(text.center().x() + offset, text.bottom() - 10));

    EXPECT_THAT(run.Calls("System", "OpenUrl"), ElementsAre(HasSubstr("/terms"), HasSubstr("/privacy")));
}

TEST_F(StartUpGateTest, TheLongestTextsLeaveTheButtonsOnTheScreen)
{
    for (const std::string device : {"phone", "tablet"})
        for (const auto& [country, button] : {std::pair("CA", "consentNonRelevantAds"), std::pair("JP", "consentPlay")})
        {
            // Loading replaces the whole profile, so the language has to be set after it, and
            // InstallFresh() then sets the country.
            run.Profile = Platform::DeviceProfile::Load(device);
            run.Profile.language = "el";
            InstallFresh(country, [] { Prefs().DeleteAll(); });
            ui.SaveScreenshot("consent-" + device + "-" + country);

            const QRectF screen(0, 0, run.Profile.screen.width, run.Profile.screen.height);
            // The whole area of the button must lie within the screen; one that is partly cut off
            // fails.
            EXPECT_TRUE(screen.contains(Testing::Ui::AreaOf(*ui.Find(button)))) << device << country;
        }
}

} // namespace
