#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Tessel
{

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Language,
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown)
// clang-format on

namespace LocalizationController
{

/// The language's own code, as in "de". None, with a warning, for the few that have no code.
std::optional<std::string> GetISOCountryCodeFromLanguage(Language language);
/// Unknown, with a warning, for a code that names no language.
Language GetLanguageFromISOLanguageCode(std::string_view code);
/// English for every country whose language the framework has no texts in.
Language GetLanguageFromISOCountryCode(std::string_view countryCode);
std::string GetLanguageNameInNativeLanguage(Language language);
bool IsUnhandledLanguage(Language language);
/// The language that the device is set to.
Language SystemLanguage();

} // namespace LocalizationController
} // namespace Tessel
