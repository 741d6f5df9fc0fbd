// How the inventory starts, follows remote configuration and keeps its record. InventoryItems.cpp grants and removes.
#include "Tessel/Modules/Inventory/Inventory.h"

#include "Tessel/Modules/Inventory/HookConfigConverter.h"
#include "Tessel/Modules/Inventory/InventoryExtension.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

namespace Tessel
{
namespace
{

template <class Value>
void AddOnce(std::map<std::string, Value>& byItemId, const std::string& itemId, Value value)
{
    // emplace leaves the first entry in place and reports false for the second. The throw ends
    // ApplyConfigAsync's run through the section, so a hook listed twice also keeps the new
    // capacities from being set.
    if (!byItemId.emplace(itemId, std::move(value)).second)
        throw std::invalid_argument(fmt::format("{} lists the item {} twice", Inventory::RemoteConfigKey, itemId));
}

} // namespace

void Inventory::Initialize(IDataCloud& dataCloud, std::shared_ptr<const ITimeProvider> timeProvider,
                           IRemoteConfig& remoteConfig)
{
    Debug::LogBreadcrumb(*this, "Initialize");
    _dataCloud = &dataCloud;
    _timeProvider = std::move(timeProvider);
    _remoteConfig = &remoteConfig;
    // Load may throw. The flag is then never raised and nothing is subscribed, so no later event
    // can merge into or save a record that was not read.
    _data = Load();
    _hasRecord = true;

    dataCloud.DataUpdated.Subscribe(*this, &Inventory::OnDataUpdated);
    dataCloud.AccountStatusChanged.Subscribe(*this, &Inventory::OnAccountStatusChanged);
    remoteConfig.WhenFetched(*this, [this] { Engine::StartRoutine(*this, ApplyConfigAsync()); });
}

void Inventory::Update()
{
    const auto expired = [this](const TempItemRef& item) { return InventoryExtension::IsItemExpired(*this, item); };
    // Saves only when something was dropped, not on every update. Before Initialize the list is
    // empty, so Save, which would throw, is not reached.
    if (std::erase_if(_data.TempItems, expired) > 0)
        SaveAndNotify();
}

Engine::Routine Inventory::ApplyConfigAsync()
{
    Debug::LogBreadcrumb(*this, "ApplyConfigAsync");
    using DeserializedRemoteConfigExtensions::DeserializeAsync;
    const std::optional<Config> config = co_await DeserializeAsync<Config>(*_remoteConfig, RemoteConfigKey, "INV");
    if (!config)
        co_return;

    try
    {
        ApplyInitialItems(config->InitialItems);
        SetHooks(config->Hooks);
        SetCapacities(config->Capacities);
        SaveAndNotify();
    }
    catch (const std::exception& exception)
    {
        // What came before the bad entry stays applied, and is saved with the next change.
        Debug::LogException(HandledException(exception, typeid(*this), "InventoryConfig stopped at a bad entry."));
    }
}

// A gap in the list is a damaged section. Granting only part of it would mark the gift as given for good, so the items
// wait for a section that lists them whole.
void Inventory::ApplyInitialItems(const std::vector<std::optional<ItemConfig>>& items)
{
    if (_data.InitialItemsAdded)
        return;
    if (!std::ranges::all_of(items, [](const std::optional<ItemConfig>& item) { return item.has_value(); }))
    {
        Debug::LogError("[INV] InventoryConfig lists an initial item that is null; none is granted yet.");
        return;
    }
    // Raised before the grant: if a grant throws midway, the items before it stay applied, and a
    // later section must not grant them again.
    _data.InitialItemsAdded = true;
    AddItemConfigs(items);
}

void Inventory::SetHooks(const std::vector<HookConfig>& hooks)
{
    // Each section replaces the hooks of the one before. An unknown hook is skipped with a
    // warning, while an id listed twice throws.
    _hooks.clear();
    for (const HookConfig& hook : hooks)
    {
        if (auto handler = CreateHookHandler(hook.Hook))
        {
            handler->SetHookConfig(hook);
            AddOnce(_hooks, hook.ItemId, std::move(handler));
        }
        else
            Debug::LogWarning("No hook handler for " + hook.Hook);
    }
}

void Inventory::SetCapacities(const std::vector<ItemCapacityConfig>& capacities)
{
    // Ids that the new section leaves out lose their capacity.
    _capacities.clear();
    for (const auto& [itemId, capacity] : capacities)
        AddOnce(_capacities, itemId, capacity);
}

void Inventory::OnDataUpdated(const std::vector<std::string>& ids)
{
    for (const std::string& id : ids)
        if (id == DataKey)
            MergeStored();
}

void Inventory::OnAccountStatusChanged(AccountStatus status)
{
    using enum AccountStatus;
    // A login folds the account's stored record into the items held and writes the result back. A
    // logout changes no item, so it saves without an event.
    if (status == LoggedIn || status == LoggedInAnotherAccount)
        MergeStored();
    else if (status == LoggedOut || status == LoggedOutFromCurrentAccount)
        Save();
}

void Inventory::MergeStored()
{
    // Load finishes before the merge begins, so an unreadable record throws with the items in
    // memory untouched.
    _data.Merge(Load());
    SaveAndNotify();
}

void Inventory::RequireRecord() const
{
    if (!_hasRecord)
        throw ModuleNotInitializedException(typeid(*this));
}

Engine::DateTime Inventory::Now() const
{
    // Before Initialize there is no provider, and the system's UTC time stands in.
    return _timeProvider ? _timeProvider->Now() : Engine::UtcNow();
}

InventoryData Inventory::Load() const
{
    // A missing entry becomes an empty text, which Parse turns into a new record. Needs
    // _dataCloud, which Initialize sets before its own call and before subscribing the others.
    return InventoryData::Parse(_dataCloud->LoadString(DataKey).value_or(""));
}

void Inventory::Save()
{
    // Comes first because _dataCloud is null before Initialize, and because after a failed load
    // the write would replace the record that could not be read.
    RequireRecord();
    _dataCloud->SaveString(DataKey, _data.ToText());
    _dataCloud->Sync();
}

void Inventory::SaveAndNotify()
{
    // Listeners are told after the save; if it throws, they hear nothing.
    Save();
    OnInventoryChanged.Raise();
}

} // namespace Tessel
