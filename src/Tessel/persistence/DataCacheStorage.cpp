#include "Tessel/persistence/DataCacheStorage.h"

#include "engine/io/PreferenceStore.h"
#include "engine/text/Text.h"

namespace Tessel
{

using Engine::Prefs;

void IDataCacheStorage::SetLong(const std::string& key, std::int64_t value)
{
    SetString(key, std::to_string(value));
}

std::int64_t IDataCacheStorage::GetLong(const std::string& key) const
{
    return Engine::ParseInteger<std::int64_t>(GetString(key)).value_or(0);
}

void DataCacheStoragePrefs::SetString(const std::string& key, const std::string& value)
{
    Prefs().SetString(key, value);
}

std::string DataCacheStoragePrefs::GetString(const std::string& key) const
{
    return Prefs().GetString(key);
}

void DataCacheStoragePrefs::SetInt(const std::string& key, int value)
{
    Prefs().SetInt(key, value);
}

int DataCacheStoragePrefs::GetInt(const std::string& key) const
{
    return Prefs().GetInt(key);
}

bool DataCacheStoragePrefs::HasKey(const std::string& key) const
{
    return Prefs().HasKey(key);
}

bool DataCacheStoragePrefs::IsStored(const std::string& key) const
{
    return Prefs().IsStored(key);
}

void DataCacheStoragePrefs::DeleteKey(const std::string& key)
{
    Prefs().DeleteKey(key);
}

bool DataCacheStoragePrefs::Save()
{
    return Prefs().Save();
}

int DataCacheStorageDict::GetInt(const std::string& key) const
{
    return Engine::ParseInteger<int>(GetString(key)).value_or(0);
}

} // namespace Tessel
