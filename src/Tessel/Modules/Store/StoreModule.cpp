/*
 * Sells inventory items for coins, with price lists taken from remote configuration. Initialize
 * must come first: it supplies the inventory that a purchase needs and hooks the fetch, after
 * which a routine fills the lists and marks the module Ready.
 */
#include "Tessel/Modules/Store/StoreModule.h"

#include "Tessel/Modules/Inventory/InventoryExtension.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

namespace Tessel
{

void StoreModule::Initialize(IInventory& inventory, IRemoteConfig& remoteConfig)
{
    SetStatus(ModuleStatus::Initializing);
    _inventory = &inventory;
    _remoteConfig = &remoteConfig;
    remoteConfig.WhenFetched(*this, [this] { Engine::StartRoutine(*this, ApplyConfigAsync()); });
}

bool StoreModule::Purchase(const std::optional<PriceEntry>& item)
{
    if (!_inventory || !item || item->ItemId.empty() || item->Count < 0)
        return false;
    // Payment comes before delivery, so a refused payment leaves the inventory without the item.
    if (!InventoryCoinsExtension::SpendCoins(*_inventory, item->Price))
        return false;
    _inventory->AddItem(item->ItemId, item->Count);
    return true;
}

Engine::Routine StoreModule::ApplyConfigAsync()
{
    using DeserializedRemoteConfigExtensions::DeserializeAsync;
    const std::optional<Config> config = co_await DeserializeAsync<Config>(*_remoteConfig, RemoteConfigKey, "STOR");
    // When no config comes back, an empty one takes its place, and the module still becomes Ready.
    _config = config.value_or(Config());
    SetStatus(ModuleStatus::Ready);
}

} // namespace Tessel
