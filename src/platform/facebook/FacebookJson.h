/*
 * Converts Facebook parameters to a JSON object and back, choosing each value's type from the kind
 * of its JSON value.
 */
#pragma once

#include "engine/text/Json.h"
#include "platform/facebook/IFacebookSdk.h"

/// Parameters are a JSON object whose values keep their kinds.
template <>
struct Engine::JsonConverter<Platform::FacebookParameters>
{
    static Json Write(const Platform::FacebookParameters& parameters)
    {
        Json object = Json::object();
        // A name that occurs twice keeps its last value, as an object holds one value for each
        // key.
        for (const auto& [name, value] : parameters)
            object[name] = std::visit([](const auto& held) { return Json(held); }, value);
        return object;
    }

    static void Read(const Json& json, Platform::FacebookParameters& parameters)
    {
        Detail::Expect(json.is_object(), "an object", json);
        parameters.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
        {
            // Integers are tested first because is_number holds for them too: 3 stays an integer,
            // while 3.0 becomes a double.
            if (entry->is_number_integer())
                parameters.emplace_back(entry.key(), FromJson<std::int64_t>(*entry));
            else if (entry->is_number())
                parameters.emplace_back(entry.key(), FromJson<double>(*entry));
            else
                parameters.emplace_back(entry.key(), FromJson<std::string>(*entry));
        }
    }
};
