#pragma once

#include "Tessel/Modules/Inventory/IInventory.h"

#include <map>

namespace Tessel
{

/// For tests: an inventory in memory that has no hooks, raises no events, and keeps expiries in Unix seconds.
class MockInventory final : public IInventory
{
public:
    /// Only reported, never enforced.
    std::map<std::string, int> Capacities;

    ModuleStatus GetStatus() const override { return ModuleStatus::Ready; }
    void Clear();

    void AddItemConfig(const std::optional<ItemConfig>& itemConfig) override;
    /// Takes what there is, and always answers true.
    bool RemoveItem(const std::string& itemId, int count) override;
    int GetItemsCount(const std::string& itemId) const override;
    int GetItemsCapacity(const std::string& itemId) const override;
    std::vector<Item> Items() const override;

    void AddItemConfigs(const std::vector<std::optional<ItemConfig>>&) override { NotImplemented(); }
    void AddItem(const std::string&, int) override { NotImplemented(); }
    void AddItems(const std::vector<std::optional<Item>>&) override { NotImplemented(); }
    void RemoveItems(const std::vector<std::optional<Item>>&) override { NotImplemented(); }

    void AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) override;
    /// With `expandExisting` a later expiry stays.
    void AddTemporaryItemUntil(const std::string& itemId, std::int64_t expiry, bool expandExisting);
    bool RemoveTemporaryItem(const TempItemRef& item) override;
    /// Lets it expire.
    bool RemoveTemporaryItem(const std::string& itemId);
    std::vector<TempItemRef> GetTemporaryItems() const override;
    Engine::DateTime GetTemporaryItemExpirationDate(const TempItemRef& item) const override;
    Engine::Ticks GetTemporaryItemRemainingDuration(const TempItemRef& item) const override;

    bool IsHook(const std::string&) const override { return false; }
    std::shared_ptr<IInventoryHookHandler> GetHookHandler(const std::string&) const override { return nullptr; }

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("MockInventory does not implement this"); }
    std::optional<Engine::DateTime> FindExpiry(const TempItemRef& item) const;

    std::map<std::string, int> _items;
    std::map<std::string, std::int64_t> _tempItems;
};

} // namespace Tessel
