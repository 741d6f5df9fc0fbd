#include "Tessel/persistence/DataCache.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Tessel
{
namespace
{

struct State
{
    std::unique_ptr<IDataCacheStorage> storage = std::make_unique<DataCacheStoragePrefs>();
    Engine::Handle<DataCacheSaver> saver;
};

// The list is only an index, and a broken one must not make every later save fail.
DataCache::IdsList ListedIdsOrNone()
{
    return DataCache::LoadOrNew<DataCache::IdsList>(DataCache::KeyListId);
}

} // namespace

IDataCacheStorage& DataCache::Storage()
{
    return *Engine::PerRun<State>().storage;
}

void DataCache::SetStorage(std::unique_ptr<IDataCacheStorage> storage)
{
    Engine::PerRun<State>().storage = std::move(storage);
}

std::string DataCache::EncodeBase64(std::string_view text)
{
    return Engine::ToBase64(text);
}

std::string DataCache::DecodeBase64(std::string_view encoded)
{
    return Engine::RepairUtf8(Engine::FromBase64(encoded));
}

void DataCache::SaveString(const std::string& id, std::string_view value, bool storeId)
{
    DataCacheSaver::CreateOrIgnore();
    Storage().SetString(id, EncodeBase64(value));
    if (!storeId || id == KeyListId)
        return;

    IdsList list = ListedIdsOrNone();
    if (std::ranges::find(list.Ids, id) == list.Ids.end())
        list.Ids.push_back(id);
    SaveData(KeyListId, list, false);
}

std::optional<std::string> DataCache::LoadString(const std::string& id)
{
    DataCacheSaver::CreateOrIgnore();
    const std::string encoded = Storage().GetString(id);
    return encoded.empty() ? std::nullopt : std::optional(DecodeBase64(encoded));
}

bool DataCache::HasData(const std::string& id)
{
    return Storage().HasKey(id);
}

bool DataCache::IsStored(const std::string& id)
{
    return Storage().IsStored(id);
}

void DataCache::RemoveData(const std::string& id)
{
    Storage().DeleteKey(id);
    if (IdsList list = ListedIdsOrNone(); std::erase(list.Ids, id) > 0)
        SaveData(KeyListId, list, false);
}

void DataCache::SaveInt(const std::string& id, int value)
{
    Storage().SetInt(id, value);
}

int DataCache::GetInt(const std::string& id)
{
    return Storage().GetInt(id);
}

void DataCache::SaveLong(const std::string& id, std::int64_t value)
{
    Storage().SetLong(id, value);
}

std::int64_t DataCache::GetLong(const std::string& id)
{
    return Storage().GetLong(id);
}

std::optional<DataCache::IdsList> DataCache::GetIdsList()
{
    return LoadData<IdsList>(KeyListId);
}

DataCache::Snapshot DataCache::GetSnapshot(bool prettyJson)
{
    Snapshot snapshot;
    const IdsList list = GetIdsList().value_or(IdsList());
    for (const std::string& id : list.Ids)
        snapshot.Entries.push_back({id, prettyJson ? LoadAsPrettyJson(id) : LoadString(id)});
    return snapshot;
}

std::string DataCache::GetSnapshotString(bool prettyJson)
{
    return Serialize(GetSnapshot(prettyJson), prettyJson);
}

std::optional<std::string> DataCache::LoadAsPrettyJson(const std::string& id)
{
    const std::optional<std::string> text = LoadString(id);
    return text ? std::optional(ConvertToPrettyJson(*text)) : std::nullopt;
}

std::string DataCache::ConvertToPrettyJson(const std::string& rawJson)
{
    try
    {
        return Engine::PrintJson(Engine::ParseJson(rawJson), true);
    }
    catch (const Engine::JsonError&)
    {
        return rawJson;
    }
}

void DataCacheSaver::CreateOrIgnore()
{
    auto& saver = Engine::PerRun<State>().saver;
    if (!saver && !Engine::Runtime::Current().IsQuitting())
        saver = &Engine::Scenes().CreatePersistentObject("DataCacheSaver").Add<DataCacheSaver>();
}

void DataCacheSaver::OnApplicationFocus(bool focused)
{
    if (!focused)
        DataCache::Storage().Save();
}

} // namespace Tessel
