/*
 * Converts the default values from and to JSON in two forms: the asset's parallel lists, and a
 * single object that can only be read. Both readers replace what was there before, but bad input
 * throws in the object form and is merely logged in the list form.
 */
#include "Tessel/Modules/Firebase/RemoteConfig/RemoteConfigDefaults.h"

#include "Tessel/diagnostics/Debug.h"

namespace Tessel
{
namespace
{

using StoredList = std::optional<std::vector<std::string>>;

// The member names are also the JSON names that Write uses. A list may be absent, which Read
// rejects, while two empty lists pair up and give no defaults.
struct StoredDefaults
{
    StoredList _keys;
    StoredList _values;
};
BOOST_DESCRIBE_STRUCT(StoredDefaults, (), (_keys, _values))

std::string CountText(const StoredList& list)
{
    return list ? std::to_string(list->size()) : "";
}

} // namespace

Engine::Json RemoteConfigDefaultsConverter::Write(const RemoteConfigDefaultsJson&)
{
    throw Engine::JsonError("Cannot serialize RemoteConfigDefaultsJSON");
}

void RemoteConfigDefaultsConverter::Read(const Engine::Json& json, RemoteConfigDefaultsJson& defaults)
{
    // Checked before the clearing, so a rejected input leaves the old entries in place.
    if (!json.is_object())
        throw Engine::JsonError("Expected Dictionary in " + Engine::PrintJson(json));

    defaults.Entries.clear();
    for (const auto& [key, value] : json.items())
        defaults.Entries[key] = Engine::PrintJson(value);
}

} // namespace Tessel

Engine::Json Engine::JsonConverter<Tessel::RemoteConfigDefaults>::Write(const Tessel::RemoteConfigDefaults& asset)
{
    // Both lists walk the same map in key order, so equal positions belong together.
    return {{"_keys", ToJson(std::views::keys(asset.Defaults))},
            {"_values", ToJson(std::views::values(asset.Defaults))}};
}

void Engine::JsonConverter<Tessel::RemoteConfigDefaults>::Read(const Json& json, Tessel::RemoteConfigDefaults& asset)
{
    const auto [keys, values] = FromJson<Tessel::StoredDefaults>(json);
    asset.Defaults.clear();
    if (!keys || !values || keys->size() != values->size())
        return Tessel::Debug::LogErrorFormat(
            "Discrepancy between keys and values. Keys count:{0}, values count:{1}. Defaults isn't deserialized!",
            Tessel::CountText(keys), Tessel::CountText(values));

    // For a repeated key the last pair wins: keys a, b, a with values 1, 2, 3 give a=3 and b=2.
    for (std::size_t i = 0; i < keys->size(); ++i)
        asset.Defaults[(*keys)[i]] = (*values)[i];
}
