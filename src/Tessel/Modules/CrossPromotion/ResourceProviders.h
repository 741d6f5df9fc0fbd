// Where the promoted games come from.
#pragma once

#include "Tessel/Modules/CrossPromotion/CrossPromoAssetDatabase.h"

namespace Tessel
{

class IRemoteConfig;
struct TesselConfig;

class IResourceProvider
{
public:
    virtual ~IResourceProvider() = default;
    virtual const GameEntries& Entries() const = 0;
};

/// The database of the running platform.
class LocalAssetResourceProvider final : public IResourceProvider
{
public:
    explicit LocalAssetResourceProvider(const TesselConfig& config);

    const GameEntries& Entries() const override { return _database.Entries(); }

private:
    CrossPromoAssetDatabase _database;
};

/// The games of the remote section "CPv2", with icons from the app's own resources.
class RemoteConfigResourceProvider final : public IResourceProvider
{
public:
    struct ResourceData
    {
        std::string ResourcesPath;
        GameEntries Entries;
    };

    /// Throws CrossPromoException, also for an icon path that leads out of the resources.
    explicit RemoteConfigResourceProvider(const IRemoteConfig& remoteConfig);

    const GameEntries& Entries() const override { return _data.Entries; }

private:
    ResourceData _data;
};

BOOST_DESCRIBE_STRUCT(RemoteConfigResourceProvider::ResourceData, (), (ResourcesPath, Entries))

} // namespace Tessel
