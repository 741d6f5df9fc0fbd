/*
 * Compares the help centre and the rules page of each supported language with the English ones by
 * structure instead of wording. Each document is reduced to a list of short lines, its shape, that
 * holds ids, heading sizes, table values and paragraph counts but no translated text. Two shapes
 * are then compared as a whole, so a difference shows up as the line where a translation departs
 * from the English.
 */
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"
#include "platform/zendesk/IZendeskSdk.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace Tessel
{
namespace
{

using Platform::HelpCategory;

// Counts bare <p> tags only; a paragraph tag with attributes is not counted. The search resumes
// one character past the last match, so it always moves on.
int Paragraphs(const std::string& html)
{
    int count = 0;
    for (std::size_t at = html.find("<p>"); at != std::string::npos; at = html.find("<p>", at + 1))
        ++count;
    return count;
}

// What a translation of the help centre keeps: the categories, sections and articles by id and in order, each with
// its paragraphs. A name, title or body left empty reads as missing.
std::vector<std::string> ShapeOfHelp(const std::vector<HelpCategory>& categories)
{
    std::vector<std::string> shape;
    // The mark makes the line differ from its English counterpart, so an empty text fails the
    // comparison. An article 7 with no title and two paragraphs gives "article 7 (empty), 2
    // paragraphs".
    const auto named = [](const std::string& name) { return name.empty() ? " (empty)" : ""; };
    for (const HelpCategory& category : categories)
    {
        shape.push_back(fmt::format("category {}{}", category.Id, named(category.Name)));
        for (const Platform::HelpSection& section : category.Sections)
        {
            shape.push_back(fmt::format("  section {}{}", section.Id, named(section.Name)));
            for (const Platform::HelpArticle& article : section.Articles)
                shape.push_back(fmt::format("    article {}{}{}, {} paragraphs", article.Id, named(article.Title),
                                            named(article.Body), Paragraphs(article.Body)));
        }
    }
    return shape;
}

// What a translation of the rules page keeps: its headings by level, each section's number of paragraphs, and the
// tables with their values, which are numbers and read the same in every language.
std::vector<std::string> ShapeOfRules(const std::string& text)
{
    // Matches only a line that is a heading from end to end, with literal braces around the size:
    // <size={40}>Goal</size> gives "heading 40".
    static const std::regex heading(R"(^<size=\{(\d+)\}>.+</size>$)");
    std::vector<std::string> shape;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::smatch match;
        if (line.empty())
            continue;
        // Headings are tried first, then rows. A row drops its translated label, the text before
        // the first tab, and keeps the rest: a label followed by 10 and 20 leaves those two
        // values. Any other line that is not empty counts as one paragraph.
        if (std::regex_match(line, match, heading))
            shape.push_back("heading " + match[1].str());
        else if (const auto tab = line.find('\t'); tab != std::string::npos)
            shape.push_back("  row " + line.substr(tab + 1));
        else
            shape.push_back("  paragraph");
    }
    return shape;
}

TEST(HelpAndRulesStructure, EveryLanguageHasTheEnglishArticlesAndRulesSections)
{
    const Testing::LaunchedRun run;
    // Help files are named by language code and loaded without their extension, which the messages
    // below add. Rules files are named by the enum's name.
    const auto helpFile = [](Language language) {
        return "desktop/HelpCenter/" + LocalizationController::GetISOCountryCodeFromLanguage(language).value_or("");
    };
    const auto rulesFile = [](Language language) { return "Rules/" + Engine::EnumName(language) + ".txt"; };
    const auto help = [&](Language language) {
        return Engine::Resources::LoadAsset<std::vector<HelpCategory>>(helpFile(language));
    };
    const auto rules = [&](Language language) { return Engine::Resources::Load(rulesFile(language)); };
    // Deduction from a value that is already optional yields that same type, not an optional
    // within an optional.
    const std::optional englishHelp = help(Language::English);
    const std::optional englishRules = rules(Language::English);
    ASSERT_TRUE(englishHelp && englishRules);
    // Two empty lists would be equal, so the English shapes must first prove that articles and
    // table rows are recognised at all.
    ASSERT_THAT(ShapeOfHelp(*englishHelp), testing::Contains(testing::HasSubstr("article")));
    ASSERT_THAT(ShapeOfRules(*englishRules), testing::Contains(testing::HasSubstr("row")));

    for (const Language language : LocalizationController::GetSupportedLanguages())
    {
        SCOPED_TRACE(Engine::EnumName(language));
        const std::optional translatedHelp = help(language);
        const std::optional translatedRules = rules(language);
        EXPECT_TRUE(translatedHelp) << helpFile(language) << ".json is missing";
        EXPECT_TRUE(translatedRules) << rulesFile(language) << " is missing";
        // The expectation above has recorded an absent file; skipping the comparison lets the loop
        // go on to the other languages.
        if (translatedHelp)
        {
            EXPECT_EQ(ShapeOfHelp(*translatedHelp), ShapeOfHelp(*englishHelp)) << helpFile(language) << ".json";
        }
        if (translatedRules)
        {
            EXPECT_EQ(ShapeOfRules(*translatedRules), ShapeOfRules(*englishRules)) << rulesFile(language);
        }
    }
}

} // namespace
} // namespace Tessel
