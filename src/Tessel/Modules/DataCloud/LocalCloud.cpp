#include "Tessel/Modules/DataCloud/LocalCloud.h"

#include "Tessel/persistence/DataCacheLite.h"

#include <algorithm>

namespace Tessel
{

void LocalCloud::Initialize()
{
    _cache = DataCacheLite::LoadData<CachedData>(CacheSaveKey).value_or(CachedData());
}

void LocalCloud::SetData(const std::string& key, const std::string& data)
{
    DataCacheLite::SaveString(key, data);
    if (std::ranges::find(_cache.Ids, key) != _cache.Ids.end())
        return;
    _cache.Ids.push_back(key);
    DataCacheLite::SaveData(CacheSaveKey, _cache);
}

std::optional<std::string> LocalCloud::GetData(const std::string& key) const
{
    return DataCacheLite::LoadString(key);
}

void LocalCloud::RemoveData(const std::string& key)
{
    DataCacheLite::RemoveData(key);
    std::erase(_cache.Ids, key);
    DataCacheLite::SaveData(CacheSaveKey, _cache);
}

} // namespace Tessel
