/*
 * Keeps counts and expiry times in two maps keyed by item id, so there is one expiry per id.
 * AddItemConfig sends a config with positive Seconds to the timed map and any other to the counted
 * one. Timed items are built anew each time they are listed, so lookups go by the id and read the
 * expiry from the map, not from the item passed in.
 */
#include "Tessel/Modules/Inventory/MockInventory.h"

#include "Tessel/Modules/Inventory/TimeHelper.h"

#include <algorithm>

namespace Tessel
{

void MockInventory::Clear()
{
    _items.clear();
    _tempItems.clear();
}

void MockInventory::AddItemConfig(const std::optional<ItemConfig>& itemConfig)
{
    // Throws std::bad_optional_access when there is no config.
    const ItemConfig& config = itemConfig.value();
    if (config.Seconds > 0)
        AddTemporaryItem(config.ItemId, config.Seconds, config.ExpandTime);
    else
        _items[config.ItemId] += config.Count;
}

bool MockInventory::RemoveItem(const std::string& itemId, int count)
{
    // Stops at zero: taking 5 from 3 leaves 0. An unknown id gets no entry.
    if (const auto item = _items.find(itemId); item != _items.end())
        item->second = std::max(item->second - count, 0);
    return true;
}

int MockInventory::GetItemsCount(const std::string& itemId) const
{
    return _items.contains(itemId) ? _items.at(itemId) : 0;
}

int MockInventory::GetItemsCapacity(const std::string& itemId) const
{
    // An id that the test gave no capacity answers 0.
    return Capacities.contains(itemId) ? Capacities.at(itemId) : 0;
}

std::vector<Item> MockInventory::Items() const
{
    std::vector<Item> items;
    for (const auto& [itemId, count] : _items)
        items.push_back({itemId, count});
    return items;
}

void MockInventory::AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting)
{
    const bool expands = expandExisting && _tempItems.contains(itemId);
    // Expanding adds to the stored expiry even if it has passed: 1000 plus 60 seconds gives 1060.
    // Otherwise the time runs from now.
    _tempItems[itemId] = (expands ? _tempItems[itemId] : TimeHelper::ToUnixTime(Engine::UtcNow())) + seconds;
}

void MockInventory::AddTemporaryItemUntil(const std::string& itemId, std::int64_t expiry, bool expandExisting)
{
    const bool expands = expandExisting && _tempItems.contains(itemId);
    // With 1000 stored, an expiry of 900 changes nothing when expanding and replaces it when not.
    _tempItems[itemId] = expands ? std::max(_tempItems[itemId], expiry) : expiry;
}

bool MockInventory::RemoveTemporaryItem(const TempItemRef& item)
{
    return item && _tempItems.erase(item->ItemId) > 0;
}

bool MockInventory::RemoveTemporaryItem(const std::string& itemId)
{
    // Zero is the epoch, long past. The entry stays in the map, so GetTemporaryItems still lists
    // it.
    _tempItems[itemId] = 0;
    return true;
}

std::vector<TempItemRef> MockInventory::GetTemporaryItems() const
{
    std::vector<TempItemRef> items;
    for (const auto& [itemId, expiry] : _tempItems)
        items.push_back(std::make_shared<TempItem>(TempItem{itemId, expiry}));
    return items;
}

Engine::DateTime MockInventory::GetTemporaryItemExpirationDate(const TempItemRef& item) const
{
    return FindExpiry(item).value_or(Engine::UtcNow());
}

Engine::Ticks MockInventory::GetTemporaryItemRemainingDuration(const TempItemRef& item) const
{
    // The clock is read once, so an unknown item has exactly zero left.
    const Engine::DateTime now = Engine::UtcNow();
    return FindExpiry(item).value_or(now) - now;
}

std::optional<Engine::DateTime> MockInventory::FindExpiry(const TempItemRef& item) const
{
    if (!item || !_tempItems.contains(item->ItemId))
        return std::nullopt;
    return TimeHelper::ToDateTime(_tempItems.at(item->ItemId));
}

} // namespace Tessel
