// Records in the same form as DataCache's, straight in the preference store, which is written after every change.
#pragma once

#include "Tessel/persistence/DataCache.h"
#include "engine/io/PreferenceStore.h"

namespace Tessel::DataCacheLite
{

using DataCache::DecodeBase64;
using DataCache::EncodeBase64;
using DataCache::Serialize;

/// None for an empty text.
template <class T>
std::optional<T> Deserialize(std::string_view json)
{
    return json.empty() ? std::nullopt : DataCache::Deserialize<std::optional<T>>(json);
}

template <class T>
std::string SerializeAndEncode(const T& value, bool prettyJson = false)
{
    return EncodeBase64(Serialize(value, prettyJson));
}

template <class T>
std::optional<T> DecodeAndDeserialize(std::string_view encoded)
{
    return Deserialize<T>(DecodeBase64(encoded));
}

inline void SaveString(const std::string& id, std::string_view value)
{
    Engine::Prefs().SetString(id, EncodeBase64(value));
    Engine::Prefs().Save();
}

/// The empty text for a missing key.
inline std::string LoadString(const std::string& id)
{
    return DecodeBase64(Engine::Prefs().GetString(id));
}

template <class T>
void SaveData(const std::string& id, const T& data)
{
    SaveString(id, Serialize(data));
}

template <class T>
std::optional<T> LoadData(const std::string& id)
{
    return Deserialize<T>(LoadString(id));
}

inline bool HasData(const std::string& id)
{
    return Engine::Prefs().HasKey(id);
}

inline void RemoveData(const std::string& id)
{
    Engine::Prefs().DeleteKey(id);
    Engine::Prefs().Save();
}

} // namespace Tessel::DataCacheLite
