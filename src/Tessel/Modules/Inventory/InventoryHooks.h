#pragma once

#include "Tessel/Modules/Inventory/IInventory.h"

namespace Tessel
{

struct HookConfig
{
    /// The hook item.
    std::string ItemId;
    /// The handler's name.
    std::string Hook;
    /// The handler's parameters, as compact JSON.
    std::string Data;
};

/// What granting a hook item does.
class IInventoryHookHandler
{
public:
    virtual ~IInventoryHookHandler() = default;

    /// Throws when the parameters cannot be read.
    virtual void SetHookConfig(const HookConfig& config) = 0;
    virtual void Apply(IInventory& inventory) = 0;
};

/// Null when no handler has that name.
std::shared_ptr<IInventoryHookHandler> CreateHookHandler(const std::string& hook);

} // namespace Tessel
