#pragma once

#include "Tessel/Modules/Inventory/IInventory.h"

namespace Tessel
{

/// The inventory's stored record. An item whose count has dropped to 0 keeps its entry.
struct InventoryData
{
    bool InitialItemsAdded = false;
    std::vector<Item> Items;
    std::vector<std::shared_ptr<TempItem>> TempItems;

    /// An empty text gives a new record. Throws when the text cannot be read.
    static InventoryData Parse(const std::string& text);
    std::string ToText() const;

    /// The first entry with the id, or null.
    Item* FindItem(const std::string& itemId);
    std::shared_ptr<TempItem> FindTempItem(const std::string& itemId) const;

    /// Keeps the larger count and the later expiry of each item, so that merging twice grants nothing twice.
    void Merge(const InventoryData& loaded);
};

} // namespace Tessel
