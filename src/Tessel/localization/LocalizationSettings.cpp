/*
 * Holds the texts behind the controller: Load reads the settings record and lists the language
 * tables, and each table reads its JSON file only when first asked for data. Values leave
 * TryGetValue with the wildcards of the controller's settings replaced, while TryGetKey and
 * Validate work on the raw entries. The product name is itself such a wildcard, filled in through
 * the controller, so the two depend on each other.
 */
#include "Tessel/localization/LocalizationSettings.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/Resources.h"

namespace Tessel
{

std::optional<std::string> LocalizationDictionary::TryGetValue(const std::string& key) const
{
    const std::string* text = Data().Find(key);
    return text ? std::optional(FormatWildCards(*text)) : std::nullopt;
}

std::optional<std::string> LocalizationDictionary::TryGetKey(const std::string& value) const
{
    const auto& entries = Data().Entries();
    const auto found = std::ranges::find(entries, value, &StringStringDictionary::Entry::second);
    return found == entries.end() ? std::nullopt : std::optional(found->first);
}

std::string LocalizationDictionary::FormatWildCards(std::string value)
{
    // A later wildcard also acts on what an earlier one put in, so their order matters. Without
    // settings the text passes through unchanged.
    if (const LocalizationSettings* settings = LocalizationController::Settings())
        for (const auto& [wildcard, replacement] : settings->wildcards.Entries())
            if (!wildcard.empty())
                value = Engine::ReplaceAll(std::move(value), wildcard, replacement);
    return value;
}

void LocalizationDictionary::AddJsonData(const std::vector<StringStringDictionary::Entry>& jsonData)
{
    for (const auto& [key, text] : jsonData)
    {
        // Data reads the asset first unless Clear was called, so new entries are merged over the
        // stored ones.
        if (Data().Find(key))
            Debug::LogFormat("Dictionary already contains key:{}. Value for this key will be overwritten.", key);
        Data().Set(key, text);
    }
}

void LocalizationDictionary::Validate(const LocalizationDictionary& englishDictionary) const
{
    bool isComplete = true;
    for (const auto& [key, text] : englishDictionary.GetData().Entries())
        if (!Data().Find(key))
        {
            Debug::LogFormat("Key <b><color=#FFFC00>{}</color></b> not found in <b>{}</b> ", key, _name);
            isComplete = false;
        }
    if (isComplete)
        Debug::LogFormat("Every key present in English dictionary is present in <b>{}</b> ", _name);
}

StringStringDictionary& LocalizationDictionary::Data() const
{
    if (_data)
        return *_data;

    // Filled before reading, so that a failed read leaves a table that counts as loaded and is not
    // tried again at each lookup.
    _data.emplace();
    // Lookups never fail, so a broken table is reported and serves as far as it could be read.
    Engine::Guarded([this] {
        const Engine::Json table = Engine::ParseJson(Engine::Resources::Load(_name + ".json").value_or("{}"));
        for (const auto& entry : table.items())
            _data->Set(entry.key(), Engine::FromJson<std::string>(entry.value()));
    });
    return *_data;
}

std::optional<LocalizationSettings> LocalizationSettings::Load()
{
    std::optional settings = Engine::Resources::LoadAsset<LocalizationSettings>(AssetName);
    if (!settings)
        return std::nullopt;

    // Moves the wildcards from the two arrays that the asset stores into the entries that lookups
    // use.
    settings->wildcards.OnAfterDeserialize();
    for (const std::string& file : Engine::Resources::List(TablesFolder))
    {
        const std::string code = Engine::Path(file).stem();
        // Localization/de.json gives the code de and a German table named Localization/de, to
        // which Data adds the extension. English has its own member, and a file name that is no
        // known code is skipped.
        if (const Language language = LocalizationController::GetLanguageFromISOLanguageCode(code);
            language != Language::English && language != Language::Unknown)
            settings->additionalLanguageDictionary.emplace_back(language, fmt::format("{}/{}", TablesFolder, code));
    }
    return settings;
}

bool LocalizationSettings::IsLanguageSupported(Language language) const
{
    if (language == Language::English)
        return true;
    // useOnlyEnglish overrides both other settings.
    return !useOnlyEnglish && (supportAllLanguages || std::ranges::count(supportedLanguages, language) > 0);
}

const LocalizationDictionary& LocalizationSettings::GetLanguageDictionary(Language language) const
{
    if (language == Language::English)
        return englishLanguageDictionary;

    const auto found = std::ranges::find(additionalLanguageDictionary, language, &LocalizationDictionary::GetLanguage);
    if (found != additionalLanguageDictionary.end())
        return *found;
    Debug::LogFormat("Localization Dictionary for {0} not found! Using English.", Engine::EnumName(language));
    return englishLanguageDictionary;
}

void LocalizationSettings::EnsureGameNameWildCard()
{
    // The name is looked up in the current language's table before Set runs, so this has to be
    // repeated after each change of language.
    wildcards.Set("{app_name}", LocalizationController::ProductName());
}

} // namespace Tessel
