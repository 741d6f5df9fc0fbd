#pragma once

#include "screens/panels/PanelManager.h"
#include "table/themes/ThemesDatabase.h"

namespace Canasta
{

/// The items of one kind, of which exactly one is selected. Selecting applies and stores the item at once.
class ThemeItemsPage
{
public:
    using ItemType = ThemeItemType;

    explicit ThemeItemsPage(ItemType itemType) : _itemType(itemType) {}

    /// Throws std::out_of_range for a value that is no kind.
    static int GetCurrentCustomizationItemIndex(ItemType type);

    /// Also selects the current item, as a tap on it would. The action runs after every change.
    void Setup(const ThemesDatabase& themesDatabase, Engine::Action refreshAction);
    /// The player's tap, which cannot unselect an item.
    void TapItem(int index);
    void OnSelectItem(int index);

    const SpriteList& GetIcons() const { return _icons; }
    /// The weekly backs follow this many regular items.
    int GetNonWeeklyCount() const { return _nonWeeklyCount; }
    int GetSelectedIndex() const { return _lastItemIndex; }

private:
    void Apply(int index) const;

    ItemType _itemType;
    SpriteList _icons;
    int _nonWeeklyCount = 0;
    int _lastItemIndex = -1;
    Engine::Action _actionOnRefresh;
};

} // namespace Canasta
