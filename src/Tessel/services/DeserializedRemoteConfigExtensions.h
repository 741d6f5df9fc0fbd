// The one way in which a module reads its remote settings: a key whose value is the JSON text of a record.
// A section that is missing, empty or broken is logged with the module's tag and reads as none.
#pragma once

#include "Tessel/persistence/DataCache.h"
#include "Tessel/services/IRemoteConfig.h"

namespace Tessel::DeserializedRemoteConfigExtensions
{

void ReportMissing(const std::string& key, const std::string& logTag);
void ReportBroken(const std::string& key, const std::string& logTag, const std::exception_ptr& failure);

template <class T>
std::optional<T> Deserialize(const IRemoteConfig& remoteConfig, const std::string& key, const std::string& logTag)
{
    const std::string text = remoteConfig.GetString(key);
    if (text.empty())
    {
        ReportMissing(key, logTag);
        return std::nullopt;
    }

    // The inner optional lets a section of "null" read as none, instead of as a record of built-in values.
    std::optional<std::optional<T>> section;
    std::exception_ptr failure;
    if (DataCache::TryDeserialize(text, section, failure))
        return std::move(*section);

    ReportBroken(key, logTag, failure);
    return std::nullopt;
}

/// Waits for the defaults first.
template <class T>
Engine::Task<std::optional<T>> DeserializeAsync(const IRemoteConfig& remoteConfig, std::string key, std::string logTag)
{
    co_await remoteConfig.IsReadyAsync();
    co_return Deserialize<T>(remoteConfig, key, logTag);
}

} // namespace Tessel::DeserializedRemoteConfigExtensions
