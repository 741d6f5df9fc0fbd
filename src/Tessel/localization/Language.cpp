/*
 * Translates between Language values and language codes, and picks a language for a country. Codes
 * has no explicit keys: a language's numeric value is its index, so a change to the enumeration
 * needs the same change in the table. Lookups that find nothing fall back to Unknown for a
 * language code and to English for a country.
 */
#include "Tessel/localization/Language.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/text/Text.h"

#include <array>

namespace Tessel
{
namespace
{

using enum Language;

/// In the order of the enumeration.
constexpr std::array<std::string_view, 41> Codes{"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",     "da", "nl", "en",
                                                 "et", "fo", "fi", "fr", "de", "el", "he", "hu",     "is", "id", "it",
                                                 "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",     "ru", "hr", "sk",
                                                 "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans"};

// Codes that are accepted with a warning. Each language named here must have an entry in Codes,
// because the warning dereferences the result of looking up its correct code.
constexpr std::pair<std::string_view, Language> WrongCodes[]{
    {"sp", Spanish}, {"gr", German}, {"nb", Norwegian}, {"pt-BR", Portuguese}};

// The countries are lower-case codes with single spaces between them. Each country stands under
// one language, so "be" gives French and "ch" gives German.
struct KnownLanguage
{
    Language language;
    std::string_view nativeName;
    std::string_view countries;
};

constexpr KnownLanguage KnownLanguages[]{
    {French, "Français", "fr be lu mc ht sc km mg dj ci sn gn ne bf tg td cf cg ga rw"},
    {Spanish, "Español", "es mx gt sv hn ni cr pa cu do ve co ec pe bo py uy ar cl gq"},
    {Portuguese, "Português", "pt br ao mz cv gw st tl"},
    {German, "Deutsch", "de at ch li"},
    {Greek, "Ελληνικά", "gr cy"},
    {Indonesian, "Indonesia", "id"},
    {Italian, "Italiano", "it"},
    {Turkish, "Türkçe", "tr"}};

std::optional<Language> FindByCode(std::string_view code)
{
    // The match is exact, including case. "en" stands at index 10 and so becomes the language
    // whose value is 10.
    const auto found = std::ranges::find(Codes, code);
    return found == Codes.end() ? std::nullopt : std::optional(static_cast<Language>(found - Codes.begin()));
}

} // namespace

std::optional<std::string> LocalizationController::GetISOCountryCodeFromLanguage(Language language)
{
    // A negative value turns into a huge index, so this one comparison rejects it along with
    // values past the table's end.
    if (const auto index = static_cast<std::size_t>(language); index < Codes.size())
        return std::string(Codes[index]);
    Debug::LogWarningFormat("No code found for language:{0}", Engine::EnumName(language));
    return std::nullopt;
}

Language LocalizationController::GetLanguageFromISOLanguageCode(std::string_view code)
{
    // The correct codes are tried first, so a warning appears only for a code that the table
    // lacks.
    if (const std::optional<Language> language = FindByCode(code))
        return *language;

    for (const auto& [wrongCode, language] : WrongCodes)
        if (code == wrongCode)
        {
            Debug::LogWarningFormat(
                "There is a folder named '{}' which isn't the correct code for {}. The correct code is '{}'", code,
                Engine::EnumName(language), *GetISOCountryCodeFromLanguage(language));
            return language;
        }
    Debug::LogWarningFormat("No language found for ISO code:{}", code);
    return Unknown;
}

Language LocalizationController::GetLanguageFromISOCountryCode(std::string_view countryCode)
{
    const std::string country = Engine::ToLower(countryCode);
    // The list is split and compared code by code; a plain text search would also match across a
    // space or on a single letter. "BR" is lowered to "br" and gives Portuguese.
    for (const KnownLanguage& known : KnownLanguages)
        if (std::ranges::count(Engine::Split(known.countries, ' '), country) > 0)
            return known.language;
    return English;
}

std::string LocalizationController::GetLanguageNameInNativeLanguage(Language language)
{
    const auto* known = std::ranges::find(KnownLanguages, language, &KnownLanguage::language);
    // A language without an entry is shown under its enumerator's name.
    return known == std::end(KnownLanguages) ? Engine::EnumName(language) : std::string(known->nativeName);
}

bool LocalizationController::IsUnhandledLanguage(Language language)
{
    return language == ChineseTraditional || language == Unknown;
}

Language LocalizationController::SystemLanguage()
{
    const std::string& code = Engine::Device().language;
    // "hi" has no place in Codes, so it needs a branch of its own.
    if (code == "hi")
        return Hindi;
    // The table has only "no" for Norwegian. Without this, devices set to either written form
    // would come out as Unknown.
    if (code == "nb" || code == "nn")
        return Norwegian;
    // A code with a region, such as "en-US", does not match "en" and gives Unknown.
    return FindByCode(code).value_or(Unknown);
}

} // namespace Tessel
