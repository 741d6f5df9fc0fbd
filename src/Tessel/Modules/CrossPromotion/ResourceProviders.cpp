/*
 * Builds the list of promoted games either from the platform's own database or from a remote
 * section. Both do all their work in the constructor, so Entries() merely hands out a finished
 * list. Remote entries name their icons, and FindIcon() turns each name into a picture inside the
 * app's resources.
 */
#include "Tessel/Modules/CrossPromotion/ResourceProviders.h"

#include "Tessel/config/TesselConfig.h"
#include "Tessel/device/Native.h"
#include "Tessel/services/DeserializedRemoteConfigExtensions.h"

#include <filesystem>

namespace Tessel
{
namespace
{

/// Empty when the app has no such picture. The name may leave out its extension.
std::string FindIcon(const std::filesystem::path& folder, const std::string& name)
{
    // Normalizing first leaves ".." only at the front of a relative path: "icons/../a" becomes "a"
    // and passes, "icons/../../a" becomes "../a" and is refused. An absolute name would replace
    // the folder, hence the root check.
    const std::filesystem::path path = (folder / name).lexically_normal();
    if (path.has_root_path() || (!path.empty() && *path.begin() == ".."))
        throw std::invalid_argument("The icon lies outside the app's resources: " + path.string());

    // "icons/chess" becomes "icons/chess.svg", while "icons/chess.png" stays as it is.
    const std::string picture = path.has_extension() ? path.string() : path.string() + ".svg";
    return Engine::Resources::Exists(picture) ? picture : std::string();
}

} // namespace

LocalAssetResourceProvider::LocalAssetResourceProvider(const TesselConfig& config)
    : _database(CrossPromoAssetDatabase::Load(Native::IsIos() ? config.CrossPromo.IosDatabase
                                                              : config.CrossPromo.AndroidDatabase))
{
}

RemoteConfigResourceProvider::RemoteConfigResourceProvider(const IRemoteConfig& remoteConfig)
{
    try
    {
        _data = DeserializedRemoteConfigExtensions::Deserialize<ResourceData>(remoteConfig, "CPv2", "CP_RES")
                    .value_or(ResourceData());
        // Overwrites any Icon that came with the remote data. A game whose picture is not found
        // stays in the list with an empty Icon.
        for (GameEntry& entry : _data.Entries)
            entry.Icon = FindIcon(_data.ResourcesPath, entry.IconName);
    }
    catch (const std::exception&)
    {
        // Callers have one type to catch for standard exceptions, and the original is kept in
        // Inner.
        throw CrossPromoException("Error initializing RemoteConfigResourceProvider", std::current_exception());
    }
}

} // namespace Tessel
