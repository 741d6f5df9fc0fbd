/*
 * Lets the player pick a background, card back or card face and applies it immediately. Setup
 * loads the icons for the page's type and selects the current choice, by the same path as a tap.
 * OnSelectItem filters the index, Apply hands it to the ThemesController, and the refresh action
 * runs last.
 */
#include "screens/themes/ThemeItemsPage.h"

#include "table/sound/SoundManager.h"
#include "table/themes/ThemesController.h"

#include <stdexcept>

namespace Canasta
{
namespace
{

// Any type other than the first two gets the card faces, so a new type needs its own branch here.
const ThemeItem& ListOf(const ThemesDatabase& themes, ThemeItemType type)
{
    if (type == ThemeItemType::Background)
        return themes.gameBackgrounds;
    if (type == ThemeItemType::CardBack)
        return themes.cardBacks;
    return themes.cardFaceThemes;
}

} // namespace

int ThemeItemsPage::GetCurrentCustomizationItemIndex(ItemType type)
{
    const ThemesPreferencesData& choice = ThemesController::Instance()->PreferencesData();
    switch (type)
    {
    case ItemType::Background: return choice.GameBackgroundIndex;
    case ItemType::CardBack: return choice.CardBackIndex;
    case ItemType::CardFace: return choice.CardFaceIndex;
    }
    // Reached only by a value outside the three cases, such as a number cast to the type.
    throw std::out_of_range("There is no such kind of theme item.");
}

void ThemeItemsPage::Setup(const ThemesDatabase& themesDatabase, Engine::Action refreshAction)
{
    // Stored before TapItem below, which can already call it.
    _actionOnRefresh = std::move(refreshAction);
    const int current = GetCurrentCustomizationItemIndex(_itemType);

    const ThemeItem& list = ListOf(themesDatabase, _itemType);
    // Counts the regular items only, while a card back page also shows the weekly icons. Apply
    // tells the two groups apart by this number.
    _nonWeeklyCount = list.GetLength();
    _icons = _itemType == ItemType::CardBack ? themesDatabase.cardBacks.GetAllIcons() : list.GetIcons();
    TapItem(current);
}

void ThemeItemsPage::TapItem(int index)
{
    PlayButtonSound();
    OnSelectItem(index);
}

void ThemeItemsPage::OnSelectItem(int index)
{
    // A tap on the item already selected, or an index with no icon, changes nothing and does not
    // run the refresh action.
    if (index == _lastItemIndex || index < 0 || index >= std::ssize(_icons))
        return;
    // Set before the action runs, so an action that selects the same item again returns at once
    // instead of looping.
    _lastItemIndex = index;
    Apply(index);
    Engine::InvokeIfSet(_actionOnRefresh);
}

void ThemeItemsPage::Apply(int index) const
{
    // The index is passed on unchanged, as weekly backs continue the numbering. With 20 regular
    // backs, 19 goes to ChangeCurrentCardBack and 22 to ChangeCurrentCardBackIncludingWeeklies.
    ThemesController& themes = *ThemesController::Instance();
    if (_itemType == ItemType::Background)
        themes.ChangeCurrentGameBackground(index);
    else if (_itemType == ItemType::CardFace)
        themes.ChangeCurrentCardFace(index);
    else if (index < _nonWeeklyCount)
        themes.ChangeCurrentCardBack(index);
    else
        themes.ChangeCurrentCardBackIncludingWeeklies(index);
}

} // namespace Canasta
