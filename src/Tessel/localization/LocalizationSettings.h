// The texts of the app: assets/LocalizationSettings.json, and a table for each language in assets/Localization/.
#pragma once

#include "Tessel/localization/Language.h"
#include "Tessel/localization/SerializableDictionary.h"

#include <optional>
#include <string>
#include <vector>

namespace Tessel
{

/// The texts of one language, by key.
class LocalizationDictionary
{
public:
    /// The asset is a flat JSON object. It is read at first need, since a run seldom needs more than two languages.
    LocalizationDictionary(Language language, std::string assetName) : _language(language), _name(std::move(assetName))
    {
    }

    Language GetLanguage() const { return _language; }
    const StringStringDictionary& GetData() const { return Data(); }
    std::size_t GetKeyCount() const { return Data().Entries().size(); }

    /// With the wildcards replaced.
    std::optional<std::string> TryGetValue(const std::string& key) const;
    /// The first key whose stored text is this one.
    std::optional<std::string> TryGetKey(const std::string& value) const;
    static std::string FormatWildCards(std::string value);

    // For the tools that fill the tables.
    void Clear() { _data.emplace(); }
    void AddJsonData(const std::vector<StringStringDictionary::Entry>& jsonData);
    /// Logs each English key that this table lacks.
    void Validate(const LocalizationDictionary& englishDictionary) const;

private:
    StringStringDictionary& Data() const;

    Language _language;
    std::string _name;
    mutable std::optional<StringStringDictionary> _data;
};

struct LocalizationSettings
{
    static constexpr const char* AssetName = "LocalizationSettings";
    static constexpr const char* TablesFolder = "Localization";

    bool useOnlyEnglish = false;
    bool supportAllLanguages = true;
    std::vector<Language> supportedLanguages;
    /// Every lookup replaces these, in order.
    StringStringDictionary wildcards;

    LocalizationDictionary englishLanguageDictionary{Language::English, std::string(TablesFolder) + "/en"};
    std::vector<LocalizationDictionary> additionalLanguageDictionary;

    /// With a table for each file of the folder, which is named by its language's code. None without the asset.
    static std::optional<LocalizationSettings> Load();

    bool IsLanguageSupported(Language language) const;
    /// The English table for a language that has none.
    const LocalizationDictionary& GetLanguageDictionary(Language language) const;
    void EnsureGameNameWildCard();
};
BOOST_DESCRIBE_STRUCT(LocalizationSettings, (), (useOnlyEnglish, supportAllLanguages, supportedLanguages, wildcards))

} // namespace Tessel
