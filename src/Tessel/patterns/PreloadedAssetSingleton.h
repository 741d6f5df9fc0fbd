#pragma once

#include "engine/Runtime.h"
#include "engine/io/Resources.h"

#include <optional>

namespace Tessel
{

/// A configuration record that comes with the app. T, the deriving class, names its file in `T::AssetName`.
template <class T>
class PreloadedAssetSingleton
{
public:
    /// Null when the asset is missing.
    static T* Instance()
    {
        std::optional<T>& asset = Engine::PerRun<Slot>().asset;
        return asset ? &*asset : nullptr;
    }

private:
    struct Slot
    {
        std::optional<T> asset = Engine::Resources::LoadAsset<T>(T::AssetName);
    };
};

} // namespace Tessel
