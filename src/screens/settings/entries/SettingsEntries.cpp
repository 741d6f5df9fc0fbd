/*
 * Turns the values of settings entries into stored integers and back. SaveValue calls
 * SaveValueAbstract, which writes under PrefKey, and LoadValue repairs what it reads, so a row
 * gets a usable value even from stale data. The sprite entries read their position from the theme
 * code instead.
 */
#include "screens/settings/entries/SettingsEntries.h"

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/localization/LocalizationController.h"
#include "engine/io/PreferenceStore.h"
#include "screens/themes/ThemeItemsPage.h"
#include "screens/themes/ThemeOverrider.h"

#include <fmt/core.h>

namespace Canasta
{

using Engine::Prefs;

std::string SettingsEntryAbstract::Title() const
{
    const std::string& text = title.empty() ? name : title;
    return useLocalization ? Tessel::LocalizationController::Get(text) : text;
}

bool SettingsBooleanEntry::LoadValue()
{
    // Only a stored 1 means on; 0 or 2 both read as off.
    return Prefs().GetInt(PrefKey(), defaultValue ? 1 : 0) == 1;
}

void SettingsBooleanEntry::SaveValueAbstract(bool value)
{
    Prefs().SetInt(PrefKey(), value ? 1 : 0);
}

int SettingsIntegerEntry::LoadValue()
{
    // std::clamp is undefined for reversed bounds, so the upper one is raised first: with 2 and 0,
    // whatever is stored loads as 2.
    return std::clamp(Prefs().GetInt(PrefKey(), defaultValue), minValue, std::max(minValue, maxValue));
}

void SettingsIntegerEntry::SaveValueAbstract(int value)
{
    Prefs().SetInt(PrefKey(), value);
}

int SettingsStringListEntry::PositionOf(const std::string& value) const
{
    const auto found = std::ranges::find(options, value);
    return found == options.end() ? -1 : static_cast<int>(found - options.begin());
}

std::string SettingsStringListEntry::LoadValue()
{
    if (options.empty())
        return {};
    // A default that is no option gives -1 and so falls back to the first. A stored 2 picks the
    // last of three options, but the first once only two remain.
    const int position = Prefs().GetInt(PrefKey(), PositionOf(defaultValue));
    return position >= 0 && position < std::ssize(options) ? options[position] : options.front();
}

void SettingsStringListEntry::SaveValueAbstract(std::string value)
{
    const int position = PositionOf(value);
    if (position < 0)
        Tessel::Debug::LogException(std::invalid_argument(fmt::format(
            "Trying to save setting {}, {} not found in supplied options, setting to first entry", name, value)));
    // Position -1 becomes 0, which keeps the promise of the logged message.
    Prefs().SetInt(PrefKey(), std::max(position, 0));
}

SpriteList SettingsSpriteListEntry::GetSprites() const
{
    const ThemesDatabase& themes = ThemesDatabase::Instance();
    switch (customizationType)
    {
    case ThemeItemType::Background: return themes.gameBackgrounds.GetIcons();
    case ThemeItemType::CardBack: return themes.cardBacks.GetAllIcons();
    case ThemeItemType::CardFace: return themes.cardFaceThemes.GetIcons();
    }
    throw std::out_of_range("customizationType");
}

int SettingsSpriteListEntry::LoadValue()
{
    return ThemeItemsPage::GetCurrentCustomizationItemIndex(customizationType);
}

int SettingsWeeklySpriteEntry::LoadValue()
{
    // Week 1 becomes position 0.
    return ThemeOverrider::GetCurrentWeekIndex() - 1;
}

} // namespace Canasta
