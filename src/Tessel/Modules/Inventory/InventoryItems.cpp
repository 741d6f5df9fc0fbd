// Granting and removing. Any event, hook or save may change the lists, so nothing points into them across one.
#include "Tessel/Modules/Inventory/Inventory.h"
#include "Tessel/Modules/Inventory/InventoryExtension.h"
#include "Tessel/diagnostics/Debug.h"

#include <algorithm>
#include <limits>

namespace Tessel
{
namespace
{

constexpr const char* NoItemId = "Item id cannot be null";

void RequireId(const std::string& itemId)
{
    if (itemId.empty())
        throw MissingArgumentError(NoItemId, "itemId");
}

void RequireNotNegative(int count)
{
    if (count < 0)
        throw ArgumentError("Argument cannot be negative", "count");
}

// Works for an optional as well as a shared pointer. The result refers into the element, so it is
// valid only as long as the element is.
template <class Pointer>
const auto& Present(const Pointer& element, const char* message, const char* parameter)
{
    if (!element)
        throw MissingArgumentError(message, parameter);
    return *element;
}

} // namespace

void Inventory::AddItemConfig(const std::optional<ItemConfig>& itemConfig)
{
    Grant(itemConfig, Step::Alone);
}

// Timed and hook entries are reported through OnItemsAdded as well, with the Count that was asked
// for, not what capacity left of it.
void Inventory::AddItemConfigs(const std::vector<std::optional<ItemConfig>>& itemConfigs)
{
    std::vector<Item> requested;
    for (const auto& itemConfig : itemConfigs)
    {
        Grant(itemConfig, Step::InBatch);
        // Grant throws on an empty element, so the optional holds a value here.
        requested.push_back({itemConfig->ItemId, itemConfig->Count});
    }
    SaveAndNotify();
    OnItemsAdded.Raise(requested);
}

void Inventory::AddItem(const std::string& itemId, int count)
{
    GrantCounted(itemId, count, Step::Alone);
}

void Inventory::AddItems(const std::vector<std::optional<Item>>& items)
{
    std::vector<Item> requested;
    for (const auto& element : items)
    {
        const Item& item = Present(element, NoItemId, "item");
        GrantCounted(item.ItemId, item.Count, Step::InBatch);
        requested.push_back(item);
    }
    SaveAndNotify();
    OnItemsAdded.Raise(requested);
}

bool Inventory::RemoveItem(const std::string& itemId, int count)
{
    return TakeCounted(itemId, count, Step::Alone);
}

// Each item is taken whole or not at all. One that cannot be covered is skipped without an error
// and left out of the event.
void Inventory::RemoveItems(const std::vector<std::optional<Item>>& items)
{
    std::vector<Item> removed;
    for (const auto& element : items)
        if (const Item& item = Present(element, NoItemId, "item"); TakeCounted(item.ItemId, item.Count, Step::InBatch))
            removed.push_back(item);
    SaveAndNotify();
    OnItemsRemoved.Raise(removed);
}

int Inventory::GetItemsCount(const std::string& itemId) const
{
    RequireId(itemId);
    const auto item = std::ranges::find(_data.Items, itemId, &Item::ItemId);
    return item == _data.Items.end() ? 0 : item->Count;
}

// A missing, zero or negative setting means no limit, not that nothing fits.
int Inventory::GetItemsCapacity(const std::string& itemId) const
{
    const auto configured = _capacities.find(itemId);
    return configured != _capacities.end() && configured->second > 0 ? configured->second
                                                                     : std::numeric_limits<int>::max();
}

void Inventory::AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting)
{
    GrantTimed(itemId, std::chrono::seconds(seconds), expandExisting, Step::Alone);
}

void Inventory::AddTemporaryItems(const std::vector<TempItemRef>& items)
{
    std::vector<TempItem> requested;
    for (const TempItemRef& item : items)
    {
        // Copied before the grant, so the event carries the item as it was passed in and not the
        // extended entry.
        requested.push_back(Present(item, "Items cannot be null", "items"));
        // What is left is cut to whole seconds and added to an entry with the same id: 90.7
        // seconds left on top of an entry with 30 to go makes 120.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(GetTemporaryItemRemainingDuration(item));
        GrantTimed(item->ItemId, left, true, Step::InBatch);
    }
    SaveAndNotify();
    OnTempItemsAdded.Raise(requested);
}

bool Inventory::RemoveTemporaryItem(const TempItemRef& item)
{
    return TakeTimed(item, Step::Alone);
}

std::vector<TempItemRef> Inventory::GetTemporaryItems() const
{
    return {_data.TempItems.begin(), _data.TempItems.end()};
}

Engine::DateTime Inventory::GetTemporaryItemExpirationDate(const TempItemRef& item) const
{
    return ITimeProvider::FromLong(Present(item, "Item cannot be null", "item").ExpirationDate);
}

// Negative once the item has expired.
Engine::Ticks Inventory::GetTemporaryItemRemainingDuration(const TempItemRef& item) const
{
    return GetTemporaryItemExpirationDate(item) - Now();
}

std::shared_ptr<IInventoryHookHandler> Inventory::GetHookHandler(const std::string& itemId) const
{
    RequireId(itemId);
    const auto hook = _hooks.find(itemId);
    return hook == _hooks.end() ? nullptr : hook->second;
}

void Inventory::ClearInventory()
{
    // The braces build a copy of the list, which RemoveItems can walk while the entries change.
    RemoveItems({_data.Items.begin(), _data.Items.end()});

    std::vector<TempItem> removed;
    for (const TempItemRef& item : GetTemporaryItems())
    {
        // The result is ignored: an expired item is refused here and stays in the list, yet it is
        // still reported as removed.
        TakeTimed(item, Step::InBatch);
        removed.push_back(*item);
    }
    SaveAndNotify();
    OnTempItemsRemoved.Raise(removed);

    // Drops what the steps above leave behind: counted entries that are now at zero, and expired
    // timed ones.
    _data = {};
    SaveAndNotify();
}

// Positive Seconds make the grant a timed one, and Count then plays no part in it.
void Inventory::Grant(const std::optional<ItemConfig>& itemConfig, Step step)
{
    const ItemConfig& config = Present(itemConfig, "Item config cannot be null", "itemConfig");
    if (config.Seconds > 0)
        GrantTimed(config.ItemId, std::chrono::seconds(config.Seconds), config.ExpandTime, step);
    else
        GrantCounted(config.ItemId, config.Count, step);
}

void Inventory::GrantCounted(const std::string& itemId, int count, Step step)
{
    RequireRecord();
    // Comes before the count is checked, so a hook item runs its handler even with a count of
    // zero. The lookup inside also rejects an empty id for this method.
    if (ApplyHook(itemId, step))
        return;
    RequireNotNegative(count);
    if (count == 0)
        return;

    // A count that is above a lowered capacity is cut down to it, so the grant may be negative.
    const std::int64_t room = std::int64_t{GetItemsCapacity(itemId)} - GetItemsCount(itemId);
    // With a capacity of 10 and 8 held, a grant of 5 becomes 2. With the capacity lowered to 5 and
    // 8 held, room is -3 and the entry ends at 5. The 64-bit subtraction cannot overflow even when
    // the capacity is the largest int.
    const Item granted{itemId, static_cast<int>(std::min<std::int64_t>(count, room))};
    InventoryExtension::AddItem(_data.Items, granted);
    if (step == Step::Alone)
    {
        // The event comes before the save here, while the batch methods save first. It carries the
        // count after the cut.
        OnItemsAdded.Raise({granted});
        SaveAndNotify();
    }
}

void Inventory::GrantTimed(const std::string& itemId, std::chrono::seconds duration, bool expandExisting, Step step)
{
    RequireRecord();
    if (ApplyHook(itemId, step))
        return;

    // Without expandExisting a second entry with the same id is appended beside the first.
    auto entry = expandExisting ? _data.FindTempItem(itemId) : nullptr;
    if (!entry)
        entry =
            _data.TempItems.emplace_back(std::make_shared<TempItem>(TempItem{itemId, ITimeProvider::ToLong(Now())}));
    // A new entry starts at the current time, so one sum serves both cases: 60 seconds on an entry
    // with 100 left gives 160, on a new one 60.
    entry->ExpirationDate = ITimeProvider::ToLong(GetTemporaryItemExpirationDate(entry) + duration);
    if (step == Step::Alone)
    {
        OnTempItemsAdded.Raise({*entry});
        SaveAndNotify();
    }
}

// All or nothing: asking for 5 when 3 are held changes nothing and answers false. Asking for 0
// succeeds even if the item was never held. An entry that reaches zero stays in the list.
bool Inventory::TakeCounted(const std::string& itemId, int count, Step step)
{
    RequireRecord();
    RequireId(itemId);
    RequireNotNegative(count);
    if (count == 0)
        return true;

    Item* entry = _data.FindItem(itemId);
    if (!entry || entry->Count < count)
        return false;
    entry->Count -= count;
    if (step == Step::Alone)
    {
        // The event gets the count that is left: 2 taken from 5 reports 3. RemoveItems reports the
        // counts taken instead.
        const Item remaining = *entry;
        SaveAndNotify();
        OnItemsRemoved.Raise({remaining});
    }
    return true;
}

bool Inventory::TakeTimed(const TempItemRef& item, Step step)
{
    RequireRecord();
    // Shared pointers compare by address, so the caller must pass an item obtained from this
    // inventory; an equal copy is not found.
    if (!item || InventoryExtension::IsItemExpired(*this, item) || std::erase(_data.TempItems, item) == 0)
        return false;
    if (step == Step::Alone)
    {
        OnTempItemsRemoved.Raise({*item});
        SaveAndNotify();
    }
    return true;
}

// Answers true when the id belongs to a hook, which tells the caller to grant nothing itself.
// Handlers that grant through AddItemConfig raise their own event and save, even in the middle of
// a batch.
bool Inventory::ApplyHook(const std::string& itemId, Step step)
{
    const auto handler = GetHookHandler(itemId);
    if (!handler)
        return false;

    // If hook A grants hook B and B grants A, the second A is found in the set and ends the loop.
    // True keeps A from being added as an ordinary item.
    if (!_hooksBeingApplied.insert(itemId).second)
    {
        Debug::LogErrorFormat("The hook item {} leads back to itself", itemId);
        return true;
    }
    try
    {
        handler->Apply(*this);
    }
    catch (...)
    {
        // Without this a failed handler would leave its id in the set, and later grants of that
        // hook would be taken for a loop.
        _hooksBeingApplied.erase(itemId);
        throw;
    }
    _hooksBeingApplied.erase(itemId);

    if (step == Step::Alone)
        SaveAndNotify();
    return true;
}

} // namespace Tessel
