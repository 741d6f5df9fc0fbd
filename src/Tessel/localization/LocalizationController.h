// Turns keys into the texts of the current language. It loads its settings at first use. For the main thread.
#pragma once

#include "Tessel/localization/CompositeFormat.h"
#include "Tessel/localization/Language.h"
#include "engine/core/Event.h"
#include "engine/text/Names.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

class LocalizationDictionary;
struct LocalizationSettings;

namespace LocalizationController
{

inline constexpr const char* ProductNameKey = "app_name";
inline constexpr const char* StoredLanguageKey = "LocalizationCurrentLanguage";

/// Raised after every change of language.
Engine::Event<>& OnLocalizationUpdateEvent();

/// The text in the current language, else in English, else the key itself.
std::string Get(const std::string& key);
/// The text in the current language alone.
std::optional<std::string> Find(const std::string& key);
/// The text in the current language, else the fallback. English is not consulted.
std::string Get(const std::string& key, const std::string& fallbackValue);
/// The same, formatted. When formatting fails, the fallback as it is.
std::string Get(const std::string& key, const std::string& fallbackValue,
                std::initializer_list<FormatArgument> parameters);
std::string Get(const std::string& key, const std::string& fallbackValue, const std::vector<std::string>& parameters);

/// The value's name is the key.
template <class Enum>
requires std::is_enum_v<Enum> std::string Get(Enum value)
{
    return Get(Engine::EnumName(value));
}

/// The first key that has this English text.
std::optional<std::string> TryGetKey(const std::string& value);
std::string GetValueForLanguage(const std::string& key, Language language);
std::map<Language, std::string> GetValueForEachLanguage(const std::string& key);
std::string ProductName();

/// A load hook, so that no lookup has to wait for the settings.
void LoadSettings();
/// Applies the stored language, or else the device's.
void Initialize();
Language CurrentLanguage();
/// A language that the settings do not support is not applied.
void ChangeLanguageWithoutSave(Language language);
void ChangeLanguage(Language language);

Language GetDeviceSupportedSystemLanguage();
std::vector<Language> GetSupportedLanguages();
std::vector<std::string> GetSupportedLanguagesCodes();

/// Each of these is null when there is none.
LocalizationSettings* Settings();
const LocalizationDictionary*& CurrentLanguageDictionary();
const LocalizationDictionary*& FallbackLanguageDictionary();

} // namespace LocalizationController
} // namespace Tessel
