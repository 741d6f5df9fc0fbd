#pragma once

#include "Tessel/Modules/DataCloud/IDataCloud.h"
#include "Tessel/Modules/Inventory/InventoryData.h"
#include "Tessel/Modules/Inventory/InventoryHooks.h"
#include "Tessel/startup/Module.h"
#include "Tessel/time/TimeProvider.h"
#include "engine/routines/Routine.h"

#include <map>
#include <set>

namespace Tessel
{

class IRemoteConfig;

/// Counted and timed items, saved as one entry of the player's data after every change. Without a record, which is
/// before Initialize or after it has failed, it reads as empty and every change throws, so nothing is overwritten.
class Inventory final : public Module<Inventory>, public IInventory
{
public:
    static constexpr const char* RemoteConfigKey = "InventoryConfig";
    static constexpr const char* DataKey = "tessel-inventory-data";

    struct ItemCapacityConfig
    {
        std::string ItemId;
        int Capacity = 0;
    };

    struct Config
    {
        /// Granted once, before there are hooks or capacities.
        std::vector<std::optional<ItemConfig>> InitialItems;
        std::vector<HookConfig> Hooks;
        std::vector<ItemCapacityConfig> Capacities;
    };

    /// Throws when the stored record cannot be read.
    void Initialize(IDataCloud& dataCloud, std::shared_ptr<const ITimeProvider> timeProvider,
                    IRemoteConfig& remoteConfig);

    ModuleStatus GetStatus() const override { return Module::GetStatus(); }

    void AddItemConfig(const std::optional<ItemConfig>& itemConfig) override;
    void AddItemConfigs(const std::vector<std::optional<ItemConfig>>& itemConfigs) override;
    void AddItem(const std::string& itemId, int count) override;
    void AddItems(const std::vector<std::optional<Item>>& items) override;
    bool RemoveItem(const std::string& itemId, int count) override;
    void RemoveItems(const std::vector<std::optional<Item>>& items) override;
    int GetItemsCount(const std::string& itemId) const override;
    int GetItemsCapacity(const std::string& itemId) const override;
    std::vector<Item> Items() const override { return _data.Items; }

    void AddTemporaryItem(const std::string& itemId, int seconds, bool expandExisting) override;
    /// Grants each for the whole seconds that it has left.
    void AddTemporaryItems(const std::vector<TempItemRef>& items);
    bool RemoveTemporaryItem(const TempItemRef& item) override;
    std::vector<TempItemRef> GetTemporaryItems() const override;
    Engine::DateTime GetTemporaryItemExpirationDate(const TempItemRef& item) const override;
    Engine::Ticks GetTemporaryItemRemainingDuration(const TempItemRef& item) const override;

    bool IsHook(const std::string& itemId) const override { return GetHookHandler(itemId) != nullptr; }
    std::shared_ptr<IInventoryHookHandler> GetHookHandler(const std::string& itemId) const override;

    /// The next section that arrives grants the initial items again.
    void ClearInventory();

protected:
    void Update() override;

private:
    /// A change that stands alone announces and saves itself; in a batch that is left to the batch.
    enum class Step
    {
        Alone,
        InBatch
    };

    void Grant(const std::optional<ItemConfig>& itemConfig, Step step);
    void GrantCounted(const std::string& itemId, int count, Step step);
    void GrantTimed(const std::string& itemId, std::chrono::seconds duration, bool expandExisting, Step step);
    bool TakeCounted(const std::string& itemId, int count, Step step);
    bool TakeTimed(const TempItemRef& item, Step step);
    /// Tells whether the id is a hook item.
    bool ApplyHook(const std::string& itemId, Step step);

    Engine::Routine ApplyConfigAsync();
    void ApplyInitialItems(const std::vector<std::optional<ItemConfig>>& items);
    void SetHooks(const std::vector<HookConfig>& hooks);
    void SetCapacities(const std::vector<ItemCapacityConfig>& capacities);

    void OnDataUpdated(const std::vector<std::string>& ids);
    void OnAccountStatusChanged(AccountStatus status);
    void MergeStored();

    void RequireRecord() const;
    Engine::DateTime Now() const;
    InventoryData Load() const;
    void Save();
    void SaveAndNotify();

    IDataCloud* _dataCloud = nullptr;
    std::shared_ptr<const ITimeProvider> _timeProvider;
    IRemoteConfig* _remoteConfig = nullptr;
    InventoryData _data;
    bool _hasRecord = false;
    std::map<std::string, std::shared_ptr<IInventoryHookHandler>> _hooks;
    std::set<std::string> _hooksBeingApplied;
    std::map<std::string, int> _capacities;
};
BOOST_DESCRIBE_STRUCT(Inventory::ItemCapacityConfig, (), (ItemId, Capacity))
BOOST_DESCRIBE_STRUCT(Inventory::Config, (), (InitialItems, Hooks, Capacities))

} // namespace Tessel
