// Helpers on inventories and on lists of items. Coins are an ordinary item.
#pragma once

#include "Tessel/Modules/Inventory/IInventory.h"

namespace Tessel
{
namespace InventoryExtension
{

bool HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId);
/// Only an entry that has not expired counts.
bool HasTemporaryItem(const IInventory& inventory, const std::string& itemId);
bool IsItemExpired(const IInventory& inventory, const TempItemRef& item);
bool IsItemNotExpired(const IInventory& inventory, const TempItemRef& item);

/// Each adds to the list's entry with that id, which is appended first if it is missing.
void AddItem(std::vector<Item>& items, const std::string& itemId, int count);
void AddItem(std::vector<Item>& items, const Item& item);
void AddItem(std::vector<ItemConfig>& items, const std::string& itemId, int count, int seconds, bool expandTime);
void AddItem(std::vector<ItemConfig>& items, const ItemConfig& item);

template <class Entry>
void AddItems(std::vector<Entry>& items, const std::vector<Entry>& addItems)
{
    for (const Entry& item : addItems)
        AddItem(items, item);
}

} // namespace InventoryExtension

namespace InventoryCoinsExtension
{

inline constexpr const char* CoinsItemId = "item_coin";

int GetCoins(const IInventory& inventory);
void AddCoins(IInventory& inventory, int amount);
bool IsEnoughCoins(const IInventory& inventory, int amount);
bool SpendCoins(IInventory& inventory, int amount);

} // namespace InventoryCoinsExtension
} // namespace Tessel
