/*
 * Keeps the language of the run and answers text lookups from two tables, the current language's
 * and the English one. Access through State loads the settings first, so the first lookup also
 * picks the language. The table pointers lead into the settings object held beside them, so that
 * object must stay in place while they are in use. A change of language swaps the table, refreshes
 * the product name wildcard and only then raises the event.
 */
#include "Tessel/localization/LocalizationController.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationSettings.h"
#include "engine/Runtime.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel::LocalizationController
{
namespace
{

using Engine::EnumName;

struct ControllerState
{
    bool isLoaded = false;
    std::optional<LocalizationSettings> settings;
    // Starts as the enum's first value, Afrikaans, and means something only once a language has
    // been applied.
    Language currentLanguage{};
    const LocalizationDictionary* current = nullptr;
    const LocalizationDictionary* fallback = nullptr;
    Engine::Event<> onUpdate;
};

ControllerState& State()
{
    // Returns at once after the first call, and also while loading is still under way.
    LoadSettings();
    return Engine::PerRun<ControllerState>();
}

LocalizationSettings& RequiredSettings()
{
    if (!Settings())
        throw std::runtime_error("The localization settings are missing");
    return *Settings();
}

std::optional<std::string> LookUp(const LocalizationDictionary* table, const std::string& key)
{
    return table && !key.empty() ? table->TryGetValue(key) : std::nullopt;
}

std::string GetFormatted(const std::string& key, const std::string& fallbackValue,
                         std::span<const FormatArgument> parameters)
{
    // For a missing key the fallback itself is formatted. If formatting gives nothing, the
    // fallback comes back with its placeholders still in it.
    return TryCompositeFormat(Get(key, fallbackValue), parameters).value_or(fallbackValue);
}

bool TryApplyStoredLanguage()
{
    try
    {
        ChangeLanguageWithoutSave(GetLanguageFromISOLanguageCode(Engine::Prefs().GetString(StoredLanguageKey)));
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace

Engine::Event<>& OnLocalizationUpdateEvent()
{
    // Bypasses State, so subscribing does not load the settings, and a listener added before the
    // first lookup hears the first language being applied.
    return Engine::PerRun<ControllerState>().onUpdate;
}

std::string Get(const std::string& key)
{
    if (key.empty())
        return key;
    for (const LocalizationDictionary* table : {State().current, State().fallback})
        if (std::optional<std::string> text = LookUp(table, key))
            return *text;
    Debug::LogFormat("Key: {} not found even in the fallback language!", key);
    return key;
}

std::optional<std::string> Find(const std::string& key)
{
    return LookUp(State().current, key);
}

std::string Get(const std::string& key, const std::string& fallbackValue)
{
    return Find(key).value_or(fallbackValue);
}

std::string Get(const std::string& key, const std::string& fallbackValue,
                std::initializer_list<FormatArgument> parameters)
{
    return GetFormatted(key, fallbackValue, {parameters.begin(), parameters.size()});
}

std::string Get(const std::string& key, const std::string& fallbackValue, const std::vector<std::string>& parameters)
{
    return GetFormatted(key, fallbackValue, std::vector<FormatArgument>(parameters.begin(), parameters.end()));
}

std::optional<std::string> TryGetKey(const std::string& value)
{
    // Searches the stored texts, where wildcards are still unreplaced: a text with {app_name} in
    // it is found by that spelling, not by the product name.
    return State().fallback ? State().fallback->TryGetKey(value) : std::nullopt;
}

std::string GetValueForLanguage(const std::string& key, Language language)
{
    if (key.empty())
        return key;
    if (std::optional<std::string> text = RequiredSettings().GetLanguageDictionary(language).TryGetValue(key))
        return *text;
    Debug::LogFormat("Key: {0} not found for language {1}!", key, EnumName(language));
    return LookUp(State().fallback, key).value_or(key);
}

std::map<Language, std::string> GetValueForEachLanguage(const std::string& key)
{
    std::map<Language, std::string> texts;
    for (const Language language : GetSupportedLanguages())
    {
        // A language without a table of its own yields the English text here, and a key that its
        // table lacks leaves that language out of the map.
        if (std::optional<std::string> text = RequiredSettings().GetLanguageDictionary(language).TryGetValue(key))
            texts[language] = *text;
        else
            Debug::LogFormat("Key {0} not found in {1} dictionary.", key, EnumName(language));
    }
    return texts;
}

std::string ProductName()
{
    return Get(ProductNameKey, Engine::Build().productName);
}

void LoadSettings()
{
    auto& state = Engine::PerRun<ControllerState>();
    if (state.isLoaded)
        return;

    // Set before anything else, because Initialize reaches State, which calls this method again;
    // with the flag still false that would recurse without end.
    state.isLoaded = true;
    Engine::Guarded([&] { state.settings = LocalizationSettings::Load(); });
    Initialize();
    // Initialize may apply no language, and then the wildcard has not been set yet; with no
    // current table it gets the build's product name.
    if (state.settings)
        state.settings->EnsureGameNameWildCard();
}

void Initialize()
{
    if (!Settings())
        return;

    State().fallback = &Settings()->englishLanguageDictionary;
    if (!Engine::Prefs().HasKey(StoredLanguageKey))
        ChangeLanguageWithoutSave(GetDeviceSupportedSystemLanguage());
    else if (!TryApplyStoredLanguage())
        ChangeLanguageWithoutSave(SystemLanguage());
}

Language CurrentLanguage()
{
    return State().currentLanguage;
}

void ChangeLanguageWithoutSave(Language language)
{
    LocalizationSettings& settings = RequiredSettings();
    if (!settings.IsLanguageSupported(language))
        return;

    State().currentLanguage = language;
    State().current = &settings.GetLanguageDictionary(language);
    // Needs the new table in place, since the product name is looked up in it, and must precede
    // the event, or listeners would read texts with the old name.
    settings.EnsureGameNameWildCard();
    State().onUpdate.Raise();
}

void ChangeLanguage(Language language)
{
    // Checked here as well because the call below does not report a refusal, and an unsupported
    // language must not be stored.
    if (!RequiredSettings().IsLanguageSupported(language))
        return;

    ChangeLanguageWithoutSave(language);
    if (const std::optional<std::string> code = GetISOCountryCodeFromLanguage(language))
        Engine::Prefs().SetString(StoredLanguageKey, *code);
}

Language GetDeviceSupportedSystemLanguage()
{
    return RequiredSettings().IsLanguageSupported(SystemLanguage()) ? SystemLanguage() : Language::English;
}

std::vector<Language> GetSupportedLanguages()
{
    const LocalizationSettings& settings = RequiredSettings();
    std::vector languages{Language::English};
    if (settings.useOnlyEnglish)
        return languages;

    // English is already in front, and the count drops repeats: German, English, German in the
    // settings gives English, German.
    for (const Language language :
         settings.supportAllLanguages ? Engine::EnumValues<Language>() : settings.supportedLanguages)
        if (std::ranges::count(languages, language) == 0)
            languages.push_back(language);
    return languages;
}

std::vector<std::string> GetSupportedLanguagesCodes()
{
    std::vector<std::string> codes;
    for (const Language language : GetSupportedLanguages())
        if (!IsUnhandledLanguage(language))
            if (const std::optional<std::string> code = GetISOCountryCodeFromLanguage(language))
                codes.push_back(*code);
    return codes;
}

LocalizationSettings* Settings()
{
    std::optional<LocalizationSettings>& settings = State().settings;
    return settings ? &*settings : nullptr;
}

const LocalizationDictionary*& CurrentLanguageDictionary()
{
    return State().current;
}

const LocalizationDictionary*& FallbackLanguageDictionary()
{
    return State().fallback;
}

} // namespace Tessel::LocalizationController
