// Small records by key. A text is stored as Base64, a record as compact JSON stored as a text, an int as it is and a
// long as decimal text. A write is visible at once, and reaches the disk when the app next loses focus.
#pragma once

#include "Tessel/diagnostics/Debug.h"
#include "Tessel/persistence/DataCacheStorage.h"
#include "engine/scene/Component.h"
#include "engine/text/Json.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tessel
{
namespace DataCache
{

inline constexpr const char* KeyListId = "data_cache_keylist";

/// The keys that were saved with `storeId`, oldest first.
struct IdsList
{
    std::vector<std::string> Ids;
};
BOOST_DESCRIBE_STRUCT(IdsList, (), (Ids))

struct Snapshot
{
    struct Entry
    {
        std::string Id;
        std::optional<std::string> Data;
    };

    std::vector<Entry> Entries;
};
BOOST_DESCRIBE_STRUCT(Snapshot::Entry, (), (Id, Data))
BOOST_DESCRIBE_STRUCT(Snapshot, (), (Entries))

IDataCacheStorage& Storage();
void SetStorage(std::unique_ptr<IDataCacheStorage> storage);

std::string EncodeBase64(std::string_view text);
std::string DecodeBase64(std::string_view encoded);

template <class T>
std::string Serialize(const T& value, bool prettyJson = false)
{
    return Engine::ToJsonText(value, prettyJson);
}

template <class T>
T Deserialize(std::string_view json)
{
    return Engine::FromJsonText<T>(json);
}

/// Never throws. After a failure, which is logged, `deserialized` keeps what had been read before it.
template <class T>
bool TryDeserialize(std::string_view json, std::optional<T>& deserialized, std::exception_ptr& exception)
{
    deserialized.reset();
    exception = nullptr;
    try
    {
        const Engine::Json parsed = Engine::ParseJson(json);
        Engine::ReadJson(parsed, deserialized.emplace());
        return true;
    }
    catch (const std::exception& error)
    {
        exception = std::current_exception();
        HandledException{error, "Error deserializing json"};
        return false;
    }
}

/// With `storeId` the key is also listed under KeyListId.
void SaveString(const std::string& id, std::string_view value, bool storeId);
/// None for a missing key and for an empty text. Throws when the stored text is not Base64.
std::optional<std::string> LoadString(const std::string& id);

template <class T>
void SaveData(const std::string& id, const T& data, bool storeId)
{
    SaveString(id, Serialize(data), storeId);
}

/// None for a missing key. Throws when the record cannot be read as a T.
template <class T>
std::optional<T> LoadData(const std::string& id)
{
    const std::optional<std::string> json = LoadString(id);
    return json ? Deserialize<std::optional<T>>(*json) : std::nullopt;
}

/// For a record that the app can do without: one that is missing, or unreadable (which is logged), starts anew.
template <class T>
T LoadOrNew(const std::string& id)
{
    try
    {
        return LoadData<T>(id).value_or(T());
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(exception);
        return T();
    }
}

bool HasData(const std::string& id);
/// Also where the stored value is of a kind that cannot be read, and reads as missing.
bool IsStored(const std::string& id);
void RemoveData(const std::string& id);

void SaveInt(const std::string& id, int value);
int GetInt(const std::string& id);
void SaveLong(const std::string& id, std::int64_t value);
std::int64_t GetLong(const std::string& id);

std::optional<IdsList> GetIdsList();
/// Every listed record, for inspection.
Snapshot GetSnapshot(bool prettyJson);
std::string GetSnapshotString(bool prettyJson);
std::optional<std::string> LoadAsPrettyJson(const std::string& id);
/// A text that is not JSON stays as it is.
std::string ConvertToPrettyJson(const std::string& rawJson);

} // namespace DataCache

/// Writes DataCache's storage to the disk when the app loses focus.
class DataCacheSaver final : public Engine::Component
{
public:
    static void CreateOrIgnore();

protected:
    void OnApplicationFocus(bool focused) override;
};

} // namespace Tessel
