/*
 * Checks text lookup, the choice of language, the components that show localized text, dates and
 * format strings. The fixture launches a run with small English and German tables and a device
 * language, and a second launch on the same run keeps the stored choice, which is how restarts are
 * tested. Lookup goes from the current language to English, but the form that takes a fallback
 * text returns that text instead of the English one.
 */
#include "Tessel/Modules/Localization/LocalizationControllerDebugMenu.h"
#include "Tessel/Modules/Localization/LocalizedComponents.h"
#include "Tessel/localization/LocalizationDate.h"
#include "Tessel/localization/LocalizationSettings.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "support/QaPage.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using namespace LocalizationController;
using namespace std::chrono_literals;
using Engine::Prefs;

struct Localization : testing::Test
{
    void Launch(const std::string& deviceLanguage, const std::string& stored = {})
    {
        run.Profile.language = deviceLanguage;
        run.Launch([&] {
            Engine::Resources::Override("Localization/en.json",
                                        R"({"hello": "Hello", "only_english": "Only", "score": "{0} points"})");
            Engine::Resources::Override("Localization/de.json", R"({"app_name": "Kanaster", "hello": "Hallo",
                "score": "{0} Punkte", "broken": "{1}", "rate": "{app_name}, {app_name}!", "only_empty": ""})");
            // An empty value leaves the store as the previous launch left it, so Launch("en") can
            // follow a choice made earlier in the run.
            if (!stored.empty())
                Prefs().SetString(StoredLanguageKey, stored);
        });
    }

    Testing::TestRun run;
};

TEST_F(Localization, AGermanDeviceStartsInGermanAndEachFormFallsBackInItsOwnWay)
{
    Launch("de");
    EXPECT_EQ(Get("hello"), "Hallo");
    EXPECT_FALSE(Prefs().HasKey(StoredLanguageKey));

    EXPECT_EQ(Get("only_english"), "Only");
    EXPECT_EQ(Get("only_english", "fallback"), "fallback");
    // An entry that exists but is empty counts as found, so the fallback is not used.
    EXPECT_EQ(Get("only_empty", "fallback"), "");
    EXPECT_EQ(Get("Hello"), "Hello");
    EXPECT_TRUE(run.Logged("Key: Hello not found even in the fallback language!"));

    EXPECT_EQ(Get("score", "", {120}), "120 Punkte");
    EXPECT_EQ(Get("missing", "{0}!", {"x"}), "x!");
    // "{1}" cannot be filled from one argument, and the fallback then comes back unformatted,
    // unlike the fallback of a missing key, which is filled to "x!".
    EXPECT_EQ(Get("broken", "as {0} is", {"x"}), "as {0} is");
    EXPECT_EQ(Get("rate"), "Kanaster, Kanaster!");
    EXPECT_EQ(GetValueForLanguage("hello", Language::English), "Hello");
    EXPECT_EQ(TryGetKey("Only"), "only_english");
}

TEST_F(Localization, TheStoredLanguageWinsAndOneThatIsNotSupportedAppliesNone)
{
    Launch("ja");
    EXPECT_EQ(CurrentLanguage(), Language::English);
    Launch("fr", "gr");
    EXPECT_EQ(CurrentLanguage(), Language::German);

    Launch("de", "ja");
    // With no language applied, the plain form still finds the English text, and the other form
    // gives its fallback.
    EXPECT_EQ(Get("hello"), "Hello");
    EXPECT_EQ(Get("hello", "fallback"), "fallback");
}

TEST_F(Localization, AChoiceOnTheQaPageAppliesAtOnceAndSurvivesARestart)
{
    Launch("en");
    auto page = Testing::QaPage::Open<LocalizationControllerDebugMenu>(run);
    auto& languages = page.Find<DropdownControl>();
    languages.SelectOption(
        static_cast<int>(std::ranges::find(languages.GetOptions(), "German") - languages.GetOptions().begin()));
    EXPECT_EQ(page.ValueOf("hello"), "hello : Hallo\n");
    EXPECT_EQ(Prefs().GetString(StoredLanguageKey), "de");

    Launch("en");
    EXPECT_EQ(Get("hello"), "Hallo");
}

TEST_F(Localization, LanguagesWithoutACodeAreNeitherStoredNorListed)
{
    Launch("en", "de");
    Settings()->supportAllLanguages = true;
    ChangeLanguage(Language::Hindi);
    // Getting "Hello" and not "fallback" shows that English serves as the current table here; the
    // stored code stays "de" because Hindi has none to store.
    EXPECT_EQ(Get("hello", "fallback"), "Hello");
    EXPECT_EQ(Prefs().GetString(StoredLanguageKey), "de");

    const std::vector<std::string> codes = GetSupportedLanguagesCodes();
    EXPECT_EQ(codes.size(), 41);
    EXPECT_EQ(GetLanguageFromISOLanguageCode(codes.back()), Language::ChineseSimplified);
    EXPECT_EQ(GetLanguageFromISOCountryCode("GR"), Language::Greek);
    EXPECT_EQ(GetLanguageFromISOCountryCode("US"), Language::English);
}

TEST_F(Localization, OnlyTheOlderComponentsFollowTheLanguageWhileDisabled)
{
    Launch("en");
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("Labels");
    const auto& label = object.Add<UiText>("scene text");
    const auto& olderLabel = object.Add<UiRichText>("scene text");
    auto& localized = object.Add<LocalizedText>();
    object.Add<LocalizationRichText>(LocalizationString{"hello"});
    run.Step();
    EXPECT_EQ(label.Get(), "scene text");

    localized.SetLocalizationKey("score", "none", std::vector<std::string>{"5"});
    // Deactivated before the change, LocalizedText keeps "5 points" until it is active again and
    // then shows "5 Punkte"; the rich-text component changes at once.
    object.SetActive(false);
    ChangeLanguage(Language::German);
    EXPECT_EQ(label.Get(), "5 points");
    EXPECT_EQ(olderLabel.Get(), "Hallo");
    object.SetActive(true);
    EXPECT_EQ(label.Get(), "5 Punkte");

    // The current language is German, which has no sprite here: English comes next, then the given
    // default, and with an empty default the entry that is there.
    EXPECT_EQ(GetSpriteForCurrentLanguage({{Language::French, "fr"}, {Language::English, "en"}}, "any"), "en");
    EXPECT_EQ(GetSpriteForCurrentLanguage({{Language::French, "fr"}}, "any"), "any");
    EXPECT_EQ(GetSpriteForCurrentLanguage({{Language::French, "fr"}}, ""), "fr");
}

TEST(LocalizedDates, FollowTheLayoutOfTheLanguage)
{
    const Testing::LaunchedRun run;
    run.Clock->SetUtcNow(std::chrono::sys_days(2025y / 3 / 5));
    EXPECT_EQ(GetShortDateLocalization(), "05/03/2025");
    EXPECT_EQ(LocalizationDate::LocalizedLongDate(2025y / 3 / 5), "Wednesday, 05 March, 2025");
    // Months run from 1 to 12 and days from 1 to 7, with Sunday as 1. Numbers outside give an
    // empty text, and the sum is empty only if all three are.
    EXPECT_EQ(GetMonthLocalization(0) + GetMonthLocalization(13) + GetDayLocalization(8), "");

    ChangeLanguage(Language::German);
    EXPECT_EQ(GetLongDateLocalization(), "5. März 2025");
    EXPECT_EQ(GetDayLocalization(1), "Sonntag");
}

TEST(CompositeFormat, FillsItemsAndRefusesWhatIsMalformed)
{
    // "é" takes two bytes in UTF-8 but is padded with three spaces to a width of 4, so widths
    // count characters.
    EXPECT_EQ(CompositeFormat("{{{1}}} [{0,4}] [{0,-4}]", {"é", 7}), "{7} [   é] [é   ]");
    EXPECT_EQ(CompositeFormat("{0:N0} {1:F1} {2:D3} {2:00} {1:0.00}", {-1234567, 2.26, 5}),
              "-1,234,567 2.3 005 05 2.26");
    for (const char* format : {"{", "}", "{}", "{0", "{1}", "{-1}", "{a}", "{0,}", "{0,999999999}", "{0:Q}"})
        EXPECT_THROW(CompositeFormat(format, {1}), FormatException) << format;
}

TEST(LocalizationStringHelper, ReplacesIgnoringCaseButNeverForAnEmptySearch)
{
    using namespace LocalizationStringHelper;
    EXPECT_EQ(Apply("{A} {a}", {{"", "x"}, {"{a}", "b"}}), "b b");
    // Ordinal comparison leaves the small a alone, and of the two capitals only the first is
    // replaced.
    EXPECT_EQ(Replace("aAA", "A", "b", Comparison::Ordinal), "abA");
}

} // namespace
} // namespace Tessel
