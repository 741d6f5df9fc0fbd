// Which of the promoted games are shown, and in what order. What is wrong with a list is only ever a warning.
#pragma once

#include "Tessel/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

#include <nlohmann/ordered_map.hpp>

namespace Tessel
{

class IRemoteConfig;

class ISortingProvider
{
public:
    virtual ~ISortingProvider() = default;
    virtual GameEntries Sort(GameEntries entries) const = 0;
};

class AsIsSortingProvider final : public ISortingProvider
{
public:
    GameEntries Sort(GameEntries entries) const override { return entries; }
};

/// Drops the running app, and moves the games that the player already has to the end.
class InstalledAppsSortingProvider : public ISortingProvider
{
public:
    GameEntries Sort(GameEntries entries) const override;
};

/// First picks and orders the games by the remote section "cp_sorting_provider", unless that is empty.
class RemoteConfigSortingProvider final : public InstalledAppsSortingProvider
{
public:
    /// Whether each app id is enabled, in the order of showing.
    using ConfigData = nlohmann::ordered_map<std::string, bool>;

    explicit RemoteConfigSortingProvider(const IRemoteConfig& remoteConfig);

    GameEntries Sort(GameEntries entries) const override;

private:
    std::vector<std::string> EnabledIds() const;
    GameEntries InRemoteOrder(const GameEntries& local) const;

    ConfigData _config;
};

} // namespace Tessel
