#pragma once

#include "Tessel/patterns/PreloadedAssetSingleton.h"

#include <map>

namespace Tessel
{

/// The value of every remote key before a fetch, or without one, all as texts. The asset stores them as the two
/// parallel lists "_keys" and "_values".
struct RemoteConfigDefaults : PreloadedAssetSingleton<RemoteConfigDefaults>
{
    static constexpr const char* AssetName = "RemoteConfigDefaults";

    std::map<std::string, std::string> Defaults;

    std::map<std::string, std::string> AsDictionaryStringObject() const { return Defaults; }
};

/// Defaults given as one JSON object, each member's value kept as its compact JSON text.
struct RemoteConfigDefaultsJson
{
    std::map<std::string, std::string> Entries;

    std::map<std::string, std::string> AsDictionaryStringObject() const { return Entries; }
};

struct RemoteConfigDefaultsConverter
{
    /// Always throws JsonError: this form is only ever read.
    static Engine::Json Write(const RemoteConfigDefaultsJson& defaults);
    static void Read(const Engine::Json& json, RemoteConfigDefaultsJson& defaults);
};

} // namespace Tessel

template <>
struct Engine::JsonConverter<Tessel::RemoteConfigDefaults>
{
    static Json Write(const Tessel::RemoteConfigDefaults& asset);
    /// Lists that do not pair up are logged, and give no defaults.
    static void Read(const Json& json, Tessel::RemoteConfigDefaults& asset);
};

template <>
struct Engine::JsonConverter<Tessel::RemoteConfigDefaultsJson> : Tessel::RemoteConfigDefaultsConverter
{
};
