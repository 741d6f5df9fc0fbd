#pragma once

#include "Tessel/events/AdTypes.h"
#include "engine/text/Json.h"

#include <fmt/format.h>

#include <set>

namespace Tessel
{

/// A dictionary that is stored as two parallel lists, as older installations kept their ad counters.
template <class K, class V>
struct SerialDic : nlohmann::ordered_map<K, V>
{
};

using DictionaryOfZtAdTypeInt = SerialDic<ZtAdType, int>;

} // namespace Tessel

template <class K, class V>
struct Engine::JsonConverter<Tessel::SerialDic<K, V>>
{
    static Json Write(const Tessel::SerialDic<K, V>& dictionary)
    {
        Json json{{"keys", Json::array()}, {"values", Json::array()}};
        for (const auto& [key, value] : dictionary)
        {
            json["keys"].push_back(ToJson(key, EnumStyle::Numbers));
            json["values"].push_back(ToJson(value, EnumStyle::Numbers));
        }
        return json;
    }

    static void Read(const Json& json, Tessel::SerialDic<K, V>& dictionary)
    {
        dictionary.clear();
        auto lists = FromJson<std::map<std::string, Json>>(json);
        const auto keys = FromJson<std::vector<K>>(lists["keys"]);
        const auto values = FromJson<std::vector<V>>(lists["values"]);
        if (keys.size() != values.size())
            throw JsonError(fmt::format("There are {0} keys and {1} values after deserialization. Make sure that both "
                                        "key and value types are serializable.",
                                        keys.size(), values.size()));

        // The dictionary looks each key up among those before it, so the keys seen are kept apart.
        std::set<K> seen;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (seen.insert(keys[i]).second)
                Detail::AppendNewKey(dictionary, keys[i], values[i]);
            else
                throw JsonError("An item with the same key has already been added.");
    }
};
