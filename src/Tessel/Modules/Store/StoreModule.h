/*
 * Declares a module that sells items from remotely configured price lists, which stay empty until
 * the configuration has been applied.
 */
#pragma once

#include "Tessel/Modules/Store/IStore.h"
#include "Tessel/startup/Module.h"
#include "engine/routines/Routine.h"

namespace Tessel
{

class IInventory;
class IRemoteConfig;

/// The store over the inventory, with price lists from remote configuration.
class StoreModule final : public Module<StoreModule>, public IStore
{
public:
    static constexpr const char* RemoteConfigKey = "StoreConfig";

    struct Config
    {
        std::vector<PriceList> PriceLists;
    };

    void Initialize(IInventory& inventory, IRemoteConfig& remoteConfig);

    // The reference leads into _config, which ApplyConfigAsync overwrites, so pointers to entries
    // must not outlive that assignment.
    const std::vector<PriceList>& PriceLists() const override { return _config.PriceLists; }
    bool Purchase(const std::optional<PriceEntry>& item) override;

private:
    Engine::Routine ApplyConfigAsync();

    // Null until Initialize; Purchase answers false while this is so.
    IInventory* _inventory = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    Config _config;
};
BOOST_DESCRIBE_STRUCT(StoreModule::Config, (), (PriceLists))

} // namespace Tessel
