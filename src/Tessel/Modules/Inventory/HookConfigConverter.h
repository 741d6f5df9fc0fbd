#pragma once

#include "Tessel/Modules/Inventory/InventoryHooks.h"
#include "engine/text/Json.h"

namespace Tessel
{

/// Only a handler knows the form of its parameters, so they stay text until it gets them.
struct HookConfigConverter
{
    static Engine::Json Write(const HookConfig& config)
    {
        return {{"ItemId", config.ItemId}, {"Hook", config.Hook}, {"Data", config.Data.empty() ? "{}" : config.Data}};
    }

    static void Read(const Engine::Json& json, HookConfig& config)
    {
        if (!json.contains("ItemId") || !json.contains("Hook") || !json.contains("Data"))
            throw Engine::JsonError("A hook needs ItemId, Hook and Data");
        Engine::ReadJson(json["ItemId"], config.ItemId);
        Engine::ReadJson(json["Hook"], config.Hook);
        config.Data = Engine::PrintJson(json["Data"]);
    }
};

} // namespace Tessel

template <>
struct Engine::JsonConverter<Tessel::HookConfig> : Tessel::HookConfigConverter
{
};
