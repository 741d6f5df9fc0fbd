/*
 * Launches the app on a scripted device and checks who is asked for consent, how an answer is kept
 * and when the player may go on. The country selects the provider at launch; where the European
 * form applies, accepting the terms sets the plug-in to work, and its answer or its failure ends
 * the wait. Install clears the preferences and launches, while a plain launch keeps them, which is
 * how a stored answer is told from one held in memory. Time passes only when a test runs the app,
 * so Answer does so before and after pressing a button.
 */
#include "Tessel/Modules/Consent/ConsentDebugPages.h"
#include "Tessel/Modules/Consent/ConsentManager.h"
#include "Tessel/Modules/Consent/ConsentUiUtility.h"
#include "Tessel/persistence/DataCache.h"
#include "Tessel/ui/TesselLoadingScreen.h"
#include "engine/io/PreferenceStore.h"
#include "platform/android/AndroidBridge.h"
#include "platform/desktop/ui/SystemUi.h"
#include "support/BackEndRun.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

namespace
{

using namespace Tessel;
using namespace std::chrono_literals;
using namespace testing;
using Engine::Prefs;
using Platform::Conduct;

// The full class name, for the journal and the Android bridge. Script below uses the short name of
// the plug-in instead.
constexpr const char* Plugin = "com.tovalo.android.umpconsent.UmpConsent";

struct ConsentTest : Test
{
    Testing::BackEndRun run;
    // Both counters add up over every call of ShowPrivacyOptions in a test, so a callback that
    // fires twice is noticed.
    int dismissals = 0;
    int failures = 0;

    // Looked up on each call, so that no test holds on to a manager from before a relaunch.
    static ConsentManager& Consent() { return ConsentManager::Instance(); }
    static bool IsLoadingScreenUp() { return Engine::Scenes().Find<TesselLoadingScreen>() != nullptr; }

    // An empty text also stands for no dialog at all.
    static std::string DialogText()
    {
        const Platform::SystemDialog* dialog = Platform::SystemUi::Current().Top();
        return dialog ? dialog->Message : "";
    }

    static void Script(const std::string& method, Conduct conduct)
    {
        Platform::DesktopDevice::Current().Script("UmpConsent." + method, conduct);
    }

    void Install(const std::string& country, const Engine::Action& store = {})
    {
        run.IsReturningPlayer = false;
        run.Profile.country = country;
        run.Launch([&] {
            // Clearing comes before the store action, which would otherwise lose what it has just
            // put in place.
            Prefs().DeleteAll();
            Engine::InvokeIfSet(store);
        });
    }

    void Answer(const std::string& button)
    {
        // Gives the dialog time to appear; the run after the press lets the app take in the
        // answer.
        run.RunFor(0.2s);
        Platform::SystemUi::Current().Answer(button);
        run.RunFor(0.2s);
    }

    void ConsentInGermany()
    {
        Install("DE");
        Consent().AcceptTermsAndTargetedAds();
        Answer("Consent");
    }

    void ShowPrivacyOptions()
    {
        Consent().ShowConsentForm([this] { ++dismissals; }, [this](const std::string&) { ++failures; });
    }
};

TEST_F(ConsentTest, TheCountryDecidesWhoIsAskedAndHow)
{
    // The last column is consent that is taken as given until it is withdrawn. Where it is true,
    // the game may begin although no terms have been accepted yet.
    const std::tuple<const char*, const char*, bool> cases[] = {{"DE", "UmpConsentProvider", false},
                                                                {"NO", "UmpConsentProvider", false},
                                                                {"CH", "UmpConsentProvider", false},
                                                                {"BR", "OptInWithRequestConsentProvider", false},
                                                                {"CA", "OptInWithRequestConsentProvider", false},
                                                                {"US", "OptOutWithRequestConsentProvider", true},
                                                                {"JP", "OptOutWithRequestConsentProvider", true}};

    for (const auto& [country, provider, isImplied] : cases)
    {
        SCOPED_TRACE(country);
        Install(country);
        EXPECT_EQ(Consent().AdsProviderName(), provider);
        EXPECT_EQ(Consent().Ads().IsConsentGiven(), isImplied);
        EXPECT_EQ(Consent().CanProceedToGameplay(), isImplied);
        EXPECT_FALSE(Consent().AreTermsAccepted());
        // The expected count comes from IsOptInUser and not from the table: an opt-in user causes
        // no call for the form before accepting the terms, any other user one.
        EXPECT_THAT(run.Calls(Plugin, "loadAndShowConsentFormIfRequired"), SizeIs(Consent().IsOptInUser() ? 0 : 1));
        EXPECT_THAT(run.Calls(Plugin, "requestConsentInfoUpdate"), IsEmpty());
    }
}

TEST_F(ConsentTest, AnswersOfOlderVersionsAreMigratedOnce)
{
    constexpr const char* Yes = R"({"ConsentGiven": true})";
    constexpr const char* No = R"({"ConsentGiven": false})";
    const struct
    {
        std::map<std::string, std::string> stored;
        int targetedAds;
        // The old keys that must still be there afterwards. A key that decides the answer is
        // removed, and so is one it overrules, as when DefaultConsentProvider beats ccpa. When
        // ccpa can be read it decides and gdpr is left alone; when it is broken it stays, and gdpr
        // decides.
        std::vector<std::string> left;
    } cases[] = {{{{"ccpa", No}}, 0, {}},
                 {{{"ccpa", ""}}, 0, {}},
                 {{{"gdpr", "x"}}, 1, {}},
                 {{{"ccpa", No}, {"DefaultConsentProvider", Yes}}, 1, {}},
                 {{{"ccpa", No}, {"gdpr", "x"}}, 0, {"gdpr"}},
                 {{{"ccpa", "{broken"}, {"gdpr", "x"}}, 1, {"ccpa"}}};

    for (const auto& each : cases)
    {
        SCOPED_TRACE(PrintToString(each.stored));
        Install("US", [&] {
            for (const auto& [key, value] : each.stored)
                DataCache::SaveString(key, value, true);
        });
        // The default of -1 tells a missing answer from a stored refusal, which is 0.
        EXPECT_EQ(Prefs().GetInt("targeted_ads", -1), each.targetedAds);
        for (const auto& [key, value] : each.stored)
            EXPECT_EQ(Prefs().HasKey(key), std::ranges::count(each.left, key) == 1) << key;
    }
}

// Hand-edited, or written by another version: a stored answer that is not the integer 1 is no consent, and an answer
// all the same, so it is neither taken for a first launch nor written over.
TEST_F(ConsentTest, AStoredAnswerOfAnotherKindIsARefusalThatStaysAsItWas)
{
    constexpr const char* File = "/data/preferences.json";
    for (const char* country : {"US", "TR"})
        for (const char* value : {"false", "true", "null", "[0]", "[1]", R"("yes")", R"({"given":1})", "1.5"})
        {
            SCOPED_TRACE(std::string(country) + " " + value);
            run.Profile.country = country;
            // The file is replaced while the app is not running, so that the next launch reads
            // this text and not what an earlier case left in memory.
            run.Quit();
            run.Disk->Write(File, fmt::format(R"({{"consent3_terms":1,"targeted_ads":{}}})", value));
            // The second launch reads whatever the first one left behind, so an answer that was
            // quietly rewritten would show here.
            for (int launch = 0; launch < 2; ++launch)
            {
                run.Launch();
                EXPECT_FALSE(Consent().Ads().IsConsentGiven());
                EXPECT_TRUE(Consent().CanProceedToGameplay());
                EXPECT_FALSE(run.Logged("Consent Given"));
            }
            run.Quit();
            // Compared as parsed values, because only the value has to survive and not its
            // spacing.
            EXPECT_EQ(Engine::ParseJson(run.Disk->Read(File)).at("targeted_ads"), Engine::ParseJson(value));
        }
}

TEST_F(ConsentTest, WithdrawingIsConfirmedFirstAndLastsUntilConsentIsGivenAgain)
{
    int kept = 0;
    Install("US");
    ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
    Answer("Keep on");
    EXPECT_TRUE(Consent().Ads().IsConsentGiven());

    ConsentUiUtility::PromptForConsentChange(false, [&] { ++kept; });
    Answer("Turn off");
    // Still 1 from the first prompt: the callback belongs to keeping consent and must not run when
    // it is turned off.
    EXPECT_EQ(kept, 1);

    run.Launch();
    EXPECT_FALSE(Consent().Ads().IsConsentGiven());
    // Giving consent needs no confirmation, so the new value is stored as soon as the call
    // returns, with no button pressed.
    ConsentUiUtility::PromptForConsentChange(true, {});
    EXPECT_EQ(Prefs().GetInt("targeted_ads"), 1);
}

// A crash straight after an answer must not bring back the one before it.
TEST_F(ConsentTest, AnAnswerOutlivesAKillThatComesStraightAfterIt)
{
    const auto turnOff = [this] {
        ConsentUiUtility::PromptForConsentChange(false, {});
        Answer("Turn off");
    };
    // The second case gives two answers in a row, and losing only the last would bring back the
    // refusal. There and in the Brazilian case no time passes between the answer and the kill, so
    // a save put off until later would fail; after "Turn off", Answer still runs the app for 0.2
    // seconds.
    const std::tuple<const char*, std::function<void()>, bool> cases[] = {
        {"US", turnOff, false},
        {"US", [&] { turnOff(), ConsentUiUtility::PromptForConsentChange(true, {}); }, true},
        {"BR", [] { Consent().AcceptTermsOnly(); }, false}};

    for (const auto& [country, answer, isGiven] : cases)
    {
        SCOPED_TRACE(country);
        Install(country);
        answer();
        run.Kill();
        run.Launch();
        EXPECT_EQ(Consent().Ads().IsConsentGiven(), isGiven);
    }
}

TEST_F(ConsentTest, TheEuropeanFormMayStayOpenAndIsNotShownAgain)
{
    Install("DE");
    Consent().AcceptTermsAndTargetedAds();
    // The time limits on the plug-in must not run while the player reads the form, or a slow
    // reader would be counted as silent.
    run.RunFor(60s);
    EXPECT_FALSE(Consent().CanProceedToGameplay());

    Answer("Do not consent");
    EXPECT_TRUE(Consent().CanProceedToGameplay());

    run.Launch();
    EXPECT_TRUE(Consent().CanProceedToGameplay());
    // Gives a second form time to appear before its absence is checked.
    run.RunFor(10s);
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(run.CountLogged("[UMP] Marking the form answered."), 1);
    EXPECT_FALSE(run.Logged("consent given"));
}

TEST_F(ConsentTest, APluginThatFailsOrIsSilentCountsAsOneAnswer)
{
    const std::tuple<const char*, Conduct, const char*> cases[] = {
        {"requestConsentInfoUpdate", Conduct::Hang, "[UMP] Consent request timeout."},
        {"requestConsentInfoUpdate", Conduct::Fail, "Failed to request consent info: "},
        {"loadAndShowConsentFormIfRequired", Conduct::Fail, "Failed to show consent form: "},
        {"loadAndShowConsentFormIfRequired", Conduct::Hang, "neither appeared nor answered in time"}};

    for (const auto& [method, conduct, line] : cases)
    {
        // Counts both kinds of event together. A timeout followed by a late answer would make two,
        // and a failure that is swallowed would make none and leave the player waiting.
        int answers = 0;
        Install("DE");
        // Scripted after the launch but before the terms are accepted, since accepting them is
        // what starts the steps that are to fail.
        Script(method, conduct);
        // Subscribed before the terms are accepted, so that an answer given at once is counted as
        // well.
        Consent().Ads().OnConsentGiven.Subscribe(Engine::Runtime::Current(), [&] { ++answers; });
        Consent().Ads().OnConsentWithdrawn.Subscribe(Engine::Runtime::Current(), [&] { ++answers; });
        Consent().AcceptTermsAndTargetedAds();
        run.RunFor(20s);

        EXPECT_TRUE(run.Logged(line)) << line;
        EXPECT_EQ(answers, 1) << line;
        EXPECT_TRUE(Consent().CanProceedToGameplay()) << line;
    }
}

TEST_F(ConsentTest, APluginThatCannotTellTheAnswerOnPersonalisedAdsCountsAsARefusal)
{
    Install("DE", [] {
        Platform::AndroidObject& plugin = Platform::Android().DefineClass(Plugin);
        // Takes one object from the original constructor, before that constructor is replaced
        // below by one that hands out this same object. Everything but the redefined method keeps
        // working as usual.
        const auto made = plugin.Call<Platform::AndroidRef>(Platform::AndroidBridge::Constructor);
        // The return type has to be written out, because a body that only throws would be deduced
        // as returning nothing.
        made->Define("allowsPersonalisedAds", []() -> bool { throw Platform::AndroidException("NoSuchMethodError"); });
        plugin.Define(Platform::AndroidBridge::Constructor, [made] { return made; });
    });
    Consent().AcceptTermsAndTargetedAds();
    Answer("Consent");
    EXPECT_TRUE(Consent().CanProceedToGameplay());
    // The player pressed "Consent", but what counts is what the plug-in can confirm, and a failed
    // question is taken as a No.
    EXPECT_FALSE(Consent().Ads().IsConsentGiven());
    EXPECT_TRUE(run.Logged("UmpConsent.allowsPersonalisedAds failed: NoSuchMethodError"));
}

TEST_F(ConsentTest, ThePrivacyOptionsMayBeReadForAsLongAsItTakes)
{
    ConsentInGermany();
    ShowPrivacyOptions();
    run.RunFor(60s);
    // The loading screen stays up behind the form for the whole minute, and only the answer takes
    // it away.
    EXPECT_TRUE(IsLoadingScreenUp());

    Answer("Consent");
    EXPECT_FALSE(IsLoadingScreenUp());
    EXPECT_EQ(DialogText(), "");
    EXPECT_EQ(std::pair(dismissals, failures), std::pair(1, 0));
}

TEST_F(ConsentTest, PrivacyOptionsThatFailGiveANoticeAndTakeTheLoadingScreenAway)
{
    ConsentInGermany();
    // Scripted only after consent was given, so that the first form works and just the privacy
    // options fail.
    Script("showPrivacyOptionsForm", Conduct::Fail);
    ShowPrivacyOptions();
    run.RunFor(10s);
    EXPECT_THAT(DialogText(), StartsWith("Could not show consent form: "));
    EXPECT_FALSE(IsLoadingScreenUp());
    Answer("OK");

    // This one times out, and then fails as well.
    Script("showPrivacyOptionsForm", Conduct::Late);
    Platform::DesktopDevice::Current().SetOnline(false);
    ShowPrivacyOptions();
    run.RunFor(8s);
    EXPECT_THAT(DialogText(), HasSubstr("could not be opened"));
    EXPECT_FALSE(IsLoadingScreenUp());
    // Leaves time for the late failure to arrive. The expected two failures are one for each
    // showing; if the late one were reported on top of the timeout, there would be three.
    run.RunFor(30s);
    EXPECT_EQ(std::pair(dismissals, failures), std::pair(0, 2));
}

// The device reports its country in capitals, so the plug-in must ask whoever the game expects it to ask.
TEST_F(ConsentTest, ACountryWrittenInSmallLettersIsAskedAndMayChangeItsMind)
{
    Install("de");
    Consent().AcceptTermsAndTargetedAds();
    Answer("Do not consent");
    EXPECT_FALSE(Consent().Ads().IsConsentGiven());

    // The form can be opened again after a refusal, and its new answer replaces the old one.
    ShowPrivacyOptions();
    Answer("Consent");
    EXPECT_EQ(std::pair(dismissals, failures), std::pair(1, 0));
    EXPECT_TRUE(Consent().Ads().IsConsentGiven());
}

// Only an answer that the form obtained allows personalised ads: a record that says it does but holds no answer, such
// as one whose form is still required, is no consent. Offline, nothing brings the record up to date.
TEST_F(ConsentTest, OnlyAnAnswerThatTheFormObtainedAllowsPersonalisedAds)
{
    const std::pair<const char*, bool> cases[] = {
        {"Unknown", false}, {"NotRequired", false}, {"Required", false}, {"Obtained", true}};
    for (const auto& [status, allows] : cases)
    {
        SCOPED_TRACE(status);
        Install("DE", [status] {
            Platform::DesktopDevice::Current().SetOnline(false);
            // Every record claims that personalised ads are allowed, so only the status can make
            // the difference between the cases.
            Platform::DesktopDevice::Current().SaveState(
                "UmpConsent", Engine::Json{{"status", status}, {"allowsPersonalisedAds", true}});
        });
        // The plug-in and the game are asked separately, since a game that read the record by
        // itself could disagree with the plug-in.
        EXPECT_EQ(Platform::Android().New(Plugin)->Call<bool>("allowsPersonalisedAds"), allows);
        EXPECT_EQ(Consent().Ads().IsConsentGiven(), allows);
    }
}

TEST_F(ConsentTest, WhereThereIsNoFormThereIsNoLoadingScreen)
{
    Install("US");
    ShowPrivacyOptions();
    // Checked straight after the call, with no time for a loading screen to come and go unnoticed.
    EXPECT_FALSE(IsLoadingScreenUp());
}

TEST_F(ConsentTest, TheQaPageResetsThePlugin)
{
    ConsentInGermany();
    auto consent = Testing::QaPage::Open<ConsentDebugMenu>(run);
    EXPECT_EQ(consent.ValueOf("Targeted Ads Enabled"), "True");

    // The first page stays open, and its value is read again after the reset to show that it
    // follows the change.
    auto plugin = Testing::QaPage::Open<UmpConsentDebugPage>(run);
    plugin.Press("Remove Provider Prefs");
    plugin.Press("Can Request Ads");
    EXPECT_EQ(consent.ValueOf("Targeted Ads Enabled"), "False");
    EXPECT_EQ(DialogText(), "Ads can not be requested.");
    EXPECT_FALSE(Prefs().HasKey("google_consent_data"));
    // The plug-in's own record is deleted, but the game's answer becomes a stored 0; the default
    // of -1 would show if it were missing.
    EXPECT_EQ(Prefs().GetInt("targeted_ads", -1), 0);
}

} // namespace
