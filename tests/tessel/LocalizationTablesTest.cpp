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
    for (const auto& match : QRegularExpression(R"(\{[^{}]*\}|</?[a-z]+)").globalMatch(QString::fromStdString(text)))
        found.insert(match.captured().toStdString());
    return found;
}

TEST(LocalizationTables, EveryLanguageHasTheEnglishKeysInOrderWithTheSamePlaceholdersAndTags)
{
    const Testing::LaunchedRun run;
    const LocalizationSettings& settings = *LocalizationController::Settings();
    const StringStringDictionary& english = settings.englishLanguageDictionary.GetData();
    ASSERT_EQ(LocalizationController::GetSupportedLanguages().size(), settings.additionalLanguageDictionary.size() + 1);

    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(Engine::EnumName(language));
        const LocalizationDictionary& table = settings.GetLanguageDictionary(language);
        EXPECT_EQ(table.GetLanguage(), language);
        EXPECT_EQ(table.GetKeyCount(), english.Entries().size());
        EXPECT_TRUE(std::ranges::is_sorted(table.GetData().Entries())) << "The keys are not sorted";

        for (const auto& [key, englishText] : english.Entries())
        {
            const std::string* text = table.GetData().Find(key);
            ASSERT_TRUE(text && !text->empty()) << key;
            EXPECT_EQ(Placeholders(*text), Placeholders(englishText)) << key;
        }
    }
}

} // namespace
} // namespace Tessel
