/*
 * Converts the inventory's record to stored text and back, finds entries by id and merges a loaded
 * record into the one in memory. Timed items sit behind shared pointers, so a converter writes the
 * item itself and reads it into a new object.
 */
#include "Tessel/Modules/Inventory/InventoryData.h"

#include "Tessel/persistence/DataCacheLite.h"

#include <algorithm>

template <>
struct Engine::JsonConverter<std::shared_ptr<Tessel::TempItem>>
{
    static Json Write(const std::shared_ptr<Tessel::TempItem>& item) { return ToJson(*item); }

    static void Read(const Json& json, std::shared_ptr<Tessel::TempItem>& item)
    {
        item = std::make_shared<Tessel::TempItem>(FromJson<Tessel::TempItem>(json));
    }
};

namespace Tessel
{

BOOST_DESCRIBE_STRUCT(InventoryData, (), (InitialItemsAdded, Items, TempItems))

InventoryData InventoryData::Parse(const std::string& text)
{
    return DataCacheLite::Deserialize<InventoryData>(text).value_or(InventoryData());
}

std::string InventoryData::ToText() const
{
    return DataCacheLite::Serialize(*this);
}

// The pointer leads into the vector, so it is good only until Items grows or shrinks.
Item* InventoryData::FindItem(const std::string& itemId)
{
    const auto found = std::ranges::find(Items, itemId, &Item::ItemId);
    return found == Items.end() ? nullptr : &*found;
}

std::shared_ptr<TempItem> InventoryData::FindTempItem(const std::string& itemId) const
{
    const auto found = std::ranges::find(TempItems, itemId, &TempItem::ItemId);
    return found == TempItems.end() ? nullptr : *found;
}

void InventoryData::Merge(const InventoryData& loaded)
{
    for (const Item& item : loaded.Items)
    {
        // Takes the maximum, not the sum: 5 held and 8 loaded give 8, not 13.
        if (Item* held = FindItem(item.ItemId))
            held->Count = std::max(held->Count, item.Count);
        else
            Items.push_back(item);
    }
    for (const auto& item : loaded.TempItems)
    {
        // Changed in place, so references already handed out see the later date.
        if (const auto held = FindTempItem(item->ItemId))
            held->ExpirationDate = std::max(held->ExpirationDate, item->ExpirationDate);
        else
            TempItems.push_back(std::make_shared<TempItem>(*item));
    }
}

} // namespace Tessel
