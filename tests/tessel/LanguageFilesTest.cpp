#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Tessel
{
namespace
{

using namespace LocalizationController;

// What a language needs beside its table. Without any of these the app still runs, in English where the file or the
// entry is missing, so only this test notices.
TEST(LanguageFiles, EverySupportedLanguageHasItsFilesAnEntryInEachDeviceSheetAndItsOwnName)
{
    const Testing::LaunchedRun run;
    std::vector<std::string> sheets;
    for (const std::string& file : Engine::Resources::List("desktop"))
        if (file.ends_with(".json"))
            sheets.push_back("desktop/" + file);
    ASSERT_THAT(sheets, testing::SizeIs(testing::Ge(4)));

    for (const Language language : GetSupportedLanguages())
    {
        const std::string name = Engine::EnumName(language);
        const std::string code = GetISOCountryCodeFromLanguage(language).value();
        SCOPED_TRACE(name);
        for (const std::string& file :
             {"Localization/" + code + ".json", "Rules/" + name + ".txt", "desktop/HelpCenter/" + code + ".json"})
            EXPECT_TRUE(Engine::Resources::Exists(file)) << file << " is missing";

        for (const std::string& sheet : sheets)
        {
            const Engine::Json texts = Engine::ParseJson(Engine::Resources::Load(sheet).value());
            if (!texts.contains(code))
            {
                ADD_FAILURE() << sheet << " has no entry \"" << code << "\"";
                continue;
            }
            for (const auto& [key, english] : texts.at("en").items())
                EXPECT_TRUE(texts.at(code).contains(key) && !texts.at(code).at(key).get<std::string>().empty())
                    << sheet << " lacks \"" << key << "\" in \"" << code << "\"";
        }

        // Only a language with a row in KnownLanguages is called by its own name.
        if (language != Language::English)
        {
            EXPECT_NE(GetLanguageNameInNativeLanguage(language), name) << "KnownLanguages has no row for it";
        }
    }
}

} // namespace
} // namespace Tessel
