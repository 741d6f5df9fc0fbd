#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"
#include "support/TestRun.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace Tessel
{
namespace
{

using namespace LocalizationController;

std::vector<std::string> DeviceSheets()
{
    std::vector<std::string> sheets;
    for (const std::string& file : Engine::Resources::List("desktop"))
        if (file.ends_with(".json"))
            sheets.push_back("desktop/" + file);
    return sheets;
}

/// A file that a language needs; one that is not there fails the test by its name.
std::optional<std::string> Needed(const std::string& file)
{
    std::optional<std::string> text = Engine::Resources::Load(file);
    if (!text)
        ADD_FAILURE() << file << " is missing";
    return text;
}

/// A language's entry in a sheet of what the device says; one that is not there fails the test by its name.
std::optional<Engine::Json> EntryIn(const std::string& sheet, const std::string& code)
{
    Engine::Json texts = Engine::ParseJson(Engine::Resources::Load(sheet).value());
    if (texts.contains(code))
        return texts.at(code);
    ADD_FAILURE() << sheet << " has no entry \"" << code << "\"";
    return std::nullopt;
}

void CollectTexts(const Engine::Json& value, std::vector<std::string>& texts)
{
    if (value.is_string())
        texts.push_back(value.get<std::string>());
    else if (value.is_structured())
        for (const Engine::Json& inner : value)
            CollectTexts(inner, texts);
}

// What a language needs beside its table. Without any of these the app still runs, in English where the file or the
// entry is missing, so only this test notices.
TEST(LanguageFiles, EverySupportedLanguageHasItsFilesAnEntryInEachDeviceSheetAndItsOwnName)
{
    const Testing::LaunchedRun run;
    const std::vector<std::string> sheets = DeviceSheets();
    ASSERT_THAT(sheets, testing::SizeIs(testing::Ge(4)));

    for (const Language language : GetSupportedLanguages())
    {
        const std::string name = Engine::EnumName(language);
        const std::string code = GetISOCountryCodeFromLanguage(language).value();
        SCOPED_TRACE(name);
        for (const std::string& file :
             {"Localization/" + code + ".json", "Rules/" + name + ".txt", "desktop/HelpCenter/" + code + ".json"})
            Needed(file);

        for (const std::string& sheet : sheets)
        {
            const std::optional<Engine::Json> english = EntryIn(sheet, "en");
            const std::optional<Engine::Json> texts = EntryIn(sheet, code);
            if (!english || !texts)
                continue;
            for (const auto& [key, englishText] : english->items())
                EXPECT_TRUE(texts->contains(key) && !texts->at(key).get<std::string>().empty())
                    << sheet << " lacks \"" << key << "\" in \"" << code << "\"";
        }

        // Only a language with a row in KnownLanguages is called by its own name.
        if (language != Language::English)
        {
            EXPECT_NE(GetLanguageNameInNativeLanguage(language), name) << "KnownLanguages has no row for it";
        }
    }
}

// Every text in a language that the player reads, by the file that holds it: the rules, the help, the tables and what
// the system says.
std::map<std::string, std::vector<std::string>> TextsThatThePlayerReads(Language language)
{
    const std::string code = GetISOCountryCodeFromLanguage(language).value();
    std::map<std::string, std::vector<std::string>> texts;
    const std::string rules = "Rules/" + Engine::EnumName(language) + ".txt";
    if (const std::optional<std::string> text = Needed(rules))
        texts[rules] = {*text};
    for (const std::string& file : {"Localization/" + code + ".json", "desktop/HelpCenter/" + code + ".json"})
        if (const std::optional<std::string> text = Needed(file))
            CollectTexts(Engine::ParseJson(*text), texts[file]);
    for (const std::string& sheet : DeviceSheets())
        if (const std::optional<Engine::Json> entry = EntryIn(sheet, code))
            CollectTexts(*entry, texts[sheet + " " + code]);
    return texts;
}

// Every text that the player reads has the typographic apostrophe within its words, as in “can’t”, “l’app” or
// “1500’den”.
TEST(LanguageFiles, EveryTextThatThePlayerReadsHasTheTypographicApostrophe)
{
    const Testing::LaunchedRun run;
    const QRegularExpression straight(R"((?<=[\p{L}\p{N}])'(?=[\p{L}\p{N}]))");
    for (const Language language : GetSupportedLanguages())
        for (const auto& [file, inFile] : TextsThatThePlayerReads(language))
        {
            EXPECT_THAT(inFile, testing::Not(testing::IsEmpty())) << file;
            for (const std::string& text : inFile)
                EXPECT_FALSE(QString::fromStdString(text).contains(straight)) << file << ": " << text;
        }
}

// French sets its colons, semicolons, question and exclamation marks and guillemets apart by a space that never
// breaks, so that none of them begins a line.
TEST(LanguageFiles, FrenchKeepsItsHighPunctuationOnTheLineOfItsWord)
{
    const Testing::LaunchedRun run;
    const QRegularExpression breakable(R"([ \n](?=[:;?!»])|«[ \n])");
    for (const auto& [file, inFile] : TextsThatThePlayerReads(Language::French))
        for (const std::string& text : inFile)
            EXPECT_FALSE(QString::fromStdString(text).contains(breakable)) << file << ": " << text;
}

} // namespace
} // namespace Tessel
