/*
 * Shows the current and the detected language, offers a dropdown to switch, and lists the texts of
 * the current dictionary grouped by the prefix of their keys. A choice calls ChangeLanguage, and
 * the texts are listed anew whenever the localization update event is raised.
 */
#include "Tessel/Modules/Localization/LocalizationControllerDebugMenu.h"

#include "Tessel/Utilities/ColorUtilities.h"
#include "Tessel/localization/LocalizationController.h"
#include "Tessel/localization/LocalizationSettings.h"

#include <fmt/format.h>

namespace Tessel
{

using namespace ColorUtilities;
using namespace LocalizationController;
using Engine::EnumName;

void LocalizationControllerDebugMenu::Start()
{
    AddLongText("", [] { return fmt::format("Controller language: {0}", EnumName(CurrentLanguage())); });
    AddLongText("", fmt::format("Detected app language: {0} ({1})", EnumName(SystemLanguage()),
                                GetISOCountryCodeFromLanguage(SystemLanguage()).value_or("")));
    AddLanguageChoice();
    ListTexts();
    OnLocalizationUpdateEvent().Subscribe(*this, &LocalizationControllerDebugMenu::ListTexts);
}

void LocalizationControllerDebugMenu::AddLanguageChoice()
{
    // English does not come from the settings, so it is on offer even when there are none.
    std::vector languages{Language::English};
    if (Settings())
        for (const LocalizationDictionary& table : Settings()->additionalLanguageDictionary)
            languages.push_back(table.GetLanguage());

    std::vector<std::string> names;
    std::ranges::transform(languages, std::back_inserter(names), EnumName<Language>);
    // The callback keeps its own copy of the languages. Names and languages share one order, so
    // the index of a row finds its language.
    auto& dropdown = AddDropdown(names, [languages](int index) { ChangeLanguage(languages.at(index)); });
    // Selecting without notifying keeps the page from calling ChangeLanguage while it is being
    // built.
    if (const auto current = std::ranges::find(languages, CurrentLanguage()); current != languages.end())
        dropdown.SelectOptionWithoutNotifying(static_cast<int>(current - languages.begin()));
}

void LocalizationControllerDebugMenu::ListTexts()
{
    // The member is emptied before the controls go, so no pointer to a removed control stays
    // behind, even when the method returns early below.
    for (const Control* control : std::exchange(_textControls, {}))
        RemoveItem(control);
    if (!CurrentLanguageDictionary())
        return;

    StringStringDictionary groups;
    for (const auto& [key, text] : CurrentLanguageDictionary()->GetData().Entries())
    {
        // The key "menu_play" goes to the group "menu". In a key without an underscore find gives
        // npos, and substr then returns the whole key.
        const std::string group = key.substr(0, key.find('_'));
        const std::string* linesBefore = groups.Find(group);
        groups.Set(group, fmt::format("{}{} : {}\n", linesBefore ? *linesBefore : "", key, ToWhite(text)));
    }
    for (const auto& [group, lines] : groups.Entries())
        _textControls.push_back(&AddLongText(ToYellow(group), ToGray(lines)));
}

} // namespace Tessel
