/*
 * Turns a configured hook name into a handler that, when applied, grants one item from its
 * configured list. CreateHookHandler looks the name up in a table fixed at compile time and makes
 * a new handler on each call. SetHookConfig has to load the list before Apply, since a new
 * handler's list is empty and grants nothing. Both handlers share the filter on owned items and
 * differ just in how they pick from the rest.
 */
#include "Tessel/Modules/Inventory/InventoryHooks.h"

#include "Tessel/Modules/Inventory/InventoryExtension.h"
#include "Tessel/persistence/DataCache.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace Tessel
{
namespace
{

struct HookData
{
    std::vector<ItemConfig> Items;
};
BOOST_DESCRIBE_STRUCT(HookData, (), (Items))

/// Grants one of the listed items that the player does not own yet.
class NotOwnedItemHook : public IInventoryHookHandler
{
public:
    // Unreadable parameters throw, which ends the section's application at this hook.
    void SetHookConfig(const HookConfig& config) override
    {
        // Empty Data clears the list, so a later Apply leaves the inventory as it is.
        _data = config.Data.empty() ? HookData() : DataCache::Deserialize<HookData>(config.Data);
    }

    void Apply(IInventory& inventory) override
    {
        // A copy, because what the player owns differs from one Apply to the next and _data must
        // keep the full list.
        std::vector<ItemConfig> candidates = _data.Items;
        std::erase_if(candidates, [&](const ItemConfig& item) {
            return InventoryExtension::HasTemporaryOrPersistentItem(inventory, item.ItemId);
        });
        if (!candidates.empty())
            inventory.AddItemConfig(candidates[Choose(static_cast<int>(candidates.size()))]);
    }

private:
    // Called with at least one candidate. The result is used as an index, so it must lie between 0
    // and candidates - 1.
    virtual int Choose(int candidates) const = 0;

    HookData _data;
};

class InventoryHookFirstNotExist final : public NotOwnedItemHook
{
    int Choose(int) const override { return 0; }
};

class InventoryHookRandomNotExist final : public NotOwnedItemHook
{
    int Choose(int candidates) const override { return Engine::Random().Range(0, candidates); }
};

/// The name by which remote configuration asks for a handler.
struct InventoryHookHandlerAttribute
{
    std::string_view Hook;
    std::shared_ptr<IInventoryHookHandler> (*Create)();
};

template <class Handler>
std::shared_ptr<IInventoryHookHandler> Make()
{
    return std::make_shared<Handler>();
}

constexpr auto Handlers = std::to_array<InventoryHookHandlerAttribute>({
    {"hook_first_not_exist", Make<InventoryHookFirstNotExist>},
    {"hook_random_not_exist", Make<InventoryHookRandomNotExist>},
});

constexpr bool HasUniqueName(const InventoryHookHandlerAttribute& handler)
{
    return std::ranges::count(Handlers, handler.Hook, &InventoryHookHandlerAttribute::Hook) == 1;
}
// Stops the build on a repeated name, because the lookup takes the first match and a second entry
// could never be created.
static_assert(std::ranges::all_of(Handlers, HasUniqueName));

} // namespace

std::shared_ptr<IInventoryHookHandler> CreateHookHandler(const std::string& hook)
{
    const auto* handler = std::ranges::find(Handlers, hook, &InventoryHookHandlerAttribute::Hook);
    return handler == Handlers.end() ? nullptr : handler->Create();
}

} // namespace Tessel
