/*
 * Checks the shipped translation tables against the English one. The test launches a run, reads
 * the loaded settings, and first looks for tables whose language is not supported. It then goes
 * through the supported languages and compares key count, order, texts and, through Placeholders,
 * the markup of each entry with its English counterpart.
 */
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/localization/LocalizationSettings.h"
#include "support/TestRun.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

std::set<std::string> Placeholders(const std::string& text)
{
    std::set<std::string> found;
    // Takes whole placeholders but only the start of a tag: "<color=#FF>{0}</color>" gives
    // "<color", "{0}" and "</color", so a differing attribute does not count. As a set, the result
    // ignores order and repetition too.
    for (const auto& match : QRegularExpression(R"(\{[^{}]*\}|</?[a-z]+)").globalMatch(QString::fromStdString(text)))
        found.insert(match.captured().toStdString());
    return found;
}

TEST(LocalizationTables, EveryLanguageHasTheEnglishKeysInOrderWithTheSamePlaceholdersAndTags)
{
    const Testing::LaunchedRun run;
    const LocalizationSettings& settings = *LocalizationController::Settings();
    const StringStringDictionary& english = settings.englishLanguageDictionary.GetData();
    const auto fileOf = [](Language language) {
        return "Localization/" + LocalizationController::GetISOCountryCodeFromLanguage(language).value_or("?") +
               ".json";
    };
    const std::vector<Language> supported = LocalizationController::GetSupportedLanguages();
    for (const LocalizationDictionary& table : settings.additionalLanguageDictionary)
        EXPECT_TRUE(std::ranges::count(supported, table.GetLanguage()) > 0)
            << fileOf(table.GetLanguage()) << " is there, but " << Engine::EnumName(table.GetLanguage())
            << " is not among supportedLanguages in LocalizationSettings.json";

    for (const Language language : supported)
    {
        SCOPED_TRACE(Engine::EnumName(language));
        // English lives in its own dictionary and not in the additional ones, so it must not be
        // reported as missing.
        if (language != Language::English && std::ranges::count(settings.additionalLanguageDictionary, language,
                                                                &LocalizationDictionary::GetLanguage) == 0)
        {
            ADD_FAILURE() << fileOf(language) << " is missing";
            continue;
        }
        const LocalizationDictionary& table = settings.GetLanguageDictionary(language);
        EXPECT_EQ(table.GetLanguage(), language);
        // Equal counts, together with the search for each English key below, leave no room for an
        // extra key.
        EXPECT_EQ(table.GetKeyCount(), english.Entries().size())
            << fileOf(language) << " has keys that en.json has not";
        EXPECT_TRUE(std::ranges::is_sorted(table.GetData().Entries()))
            << "The keys of " << fileOf(language) << " are not sorted";

        for (const auto& [key, englishText] : english.Entries())
        {
            const std::string* text = table.GetData().Find(key);
            // Must be fatal, since the next line dereferences the pointer. It ends the whole test,
            // so later languages go unchecked.
            ASSERT_TRUE(text && !text->empty()) << fileOf(language) << " lacks " << key;
            EXPECT_EQ(Placeholders(*text), Placeholders(englishText)) << key << " in " << fileOf(language);
        }
    }
}

} // namespace
} // namespace Tessel
