/*
 * Answers what a player holds through the IInventory interface, merges grants into item lists by
 * id, and handles coins as an ordinary counted item. It keeps no state of its own.
 */
#include "Tessel/Modules/Inventory/InventoryExtension.h"

#include <algorithm>
#include <limits>

namespace Tessel
{
namespace
{

template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& items, const std::string& itemId)
{
    const auto found = std::ranges::find(items, itemId, &Entry::ItemId);
    // The count is set to 0 because ItemConfig starts at 1; adding 3 to a new entry would
    // otherwise give 4. The reference holds until the vector next grows.
    return found != items.end() ? *found : items.emplace_back(Entry{.ItemId = itemId, .Count = 0});
}

int SaturatedSum(std::int64_t a, std::int64_t b)
{
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits cannot overflow for two ints, so 2147483647 + 1 is clamped to 2147483647
    // instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace

namespace InventoryExtension
{

bool HasTemporaryOrPersistentItem(const IInventory& inventory, const std::string& itemId)
{
    return HasTemporaryItem(inventory, itemId) || inventory.GetItemsCount(itemId) > 0;
}

bool HasTemporaryItem(const IInventory& inventory, const std::string& itemId)
{
    return std::ranges::any_of(inventory.GetTemporaryItems(), [&](const TempItemRef& item) {
        // Expired entries stay in the inventory's list until its next Update, so finding the id is
        // not enough.
        return item->ItemId == itemId && IsItemNotExpired(inventory, item);
    });
}

bool IsItemExpired(const IInventory& inventory, const TempItemRef& item)
{
    // Exactly zero time left already counts as expired.
    return inventory.GetTemporaryItemRemainingDuration(item) <= Engine::Ticks::zero();
}

bool IsItemNotExpired(const IInventory& inventory, const TempItemRef& item)
{
    return !IsItemExpired(inventory, item);
}

void AddItem(std::vector<Item>& items, const std::string& itemId, int count)
{
    Item& entry = FindOrAppend(items, itemId);
    entry.Count = SaturatedSum(entry.Count, count);
}

void AddItem(std::vector<Item>& items, const Item& item)
{
    AddItem(items, item.ItemId, item.Count);
}

void AddItem(std::vector<ItemConfig>& items, const std::string& itemId, int count, int seconds, bool expandTime)
{
    ItemConfig& entry = FindOrAppend(items, itemId);
    entry.Count = SaturatedSum(entry.Count, count);
    // With 60 seconds in the entry and 30 added, expanding gives 90 and not expanding gives 30.
    // The count is added up either way.
    entry.Seconds = expandTime ? SaturatedSum(entry.Seconds, seconds) : seconds;
}

void AddItem(std::vector<ItemConfig>& items, const ItemConfig& item)
{
    AddItem(items, item.ItemId, item.Count, item.Seconds, item.ExpandTime);
}

} // namespace InventoryExtension

namespace InventoryCoinsExtension
{

int GetCoins(const IInventory& inventory)
{
    return inventory.GetItemsCount(CoinsItemId);
}

void AddCoins(IInventory& inventory, int amount)
{
    inventory.AddItem(CoinsItemId, amount);
}

bool IsEnoughCoins(const IInventory& inventory, int amount)
{
    return GetCoins(inventory) >= amount;
}

bool SpendCoins(IInventory& inventory, int amount)
{
    // The balance is tested first, so a shortfall returns false without a removal being tried. A
    // refusal by RemoveItem is passed on as false too.
    return IsEnoughCoins(inventory, amount) && inventory.RemoveItem(CoinsItemId, amount);
}

} // namespace InventoryCoinsExtension
} // namespace Tessel
