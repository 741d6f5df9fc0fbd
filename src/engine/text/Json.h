// The one mapping between records and JSON.
//
// A record is a struct that BOOST_DESCRIBE_STRUCT describes. It is written as an object whose keys are its members'
// names. In reading, a missing member keeps its default, an unknown one is ignored, and a value of the wrong type
// throws JsonError, which names the members, keys and indexes that lead to it. Null is the absent optional, and the
// empty text, list, map or record.
//
// A record whose keys differ from its members' names declares `static std::string JsonKey(std::string member)`.
// A type with a form of its own specialises JsonConverter.
#pragma once

#include "engine/text/Names.h"
#include "engine/text/Text.h"
#include "engine/time/DateTime.h"

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine
{

using Json = nlohmann::ordered_json;

/// Says what did not fit, and where: "screen.width: Expected a whole number but found 1.5".
class JsonError : public std::runtime_error
{
public:
    explicit JsonError(const std::string& problem) : JsonError({}, problem) {}

    /// The same problem, seen from the record, list or map that holds the value: a member's name or a key, or an index.
    [[nodiscard]] JsonError Within(std::string_view member) const;
    [[nodiscard]] JsonError Within(std::size_t index) const;

private:
    JsonError(std::string path, std::string problem);

    std::string _path;
    std::string _problem;
};

/// Specialise with `static Json Write(const T&)` and `static void Read(const Json&, T&)`.
template <class T>
struct JsonConverter;

template <>
struct JsonConverter<DateTime>
{
    static Json Write(DateTime value);
    static void Read(const Json& json, DateTime& value);
};

/// How enumerations are written. Reading accepts both.
enum class EnumStyle
{
    Names,
    Numbers
};

/// What a value beyond what the app holds comes to: a number beyond the range of a double, or a value nested deeper
/// than the depth bound.
enum class OutOfBounds
{
    Refused,
    /// So that it costs only the value that it is.
    AsNull
};

/// Throws JsonError for a text that is not JSON, or that holds what is out of bounds and is not to be mended; the error
/// quotes only the text's own bytes. Takes time in proportion to the length of the text, whatever it holds. A key that
/// comes again keeps its first place and takes its last value.
Json ParseJson(std::string_view text, OutOfBounds outOfBounds = OutOfBounds::Refused);
std::string PrintJson(const Json& json, bool pretty = false);
/// Adds a member whose key the object does not hold yet without looking for it among the others, so that an object of
/// many members is made in time in proportion to their number.
void AddNewMember(Json& object, std::string key, Json value);

template <class T>
Json ToJson(const T& value, EnumStyle enums = EnumStyle::Names);
template <class T>
void ReadJson(const Json& json, T& value);

/// Reads the member `key` of an object when it is there, and leaves the value as it is otherwise.
template <class T>
void ReadMember(const Json& object, const std::string& key, T& value);

namespace Detail
{

template <class T>
constexpr bool HasConverter = requires
{
    JsonConverter<T>::Write;
};
template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;
template <class T>
constexpr bool IsMap = requires
{
    typename T::mapped_type;
};
template <class T>
constexpr bool HasOwnKeys = requires
{
    T::JsonKey("");
};

void Expect(bool holds, const char* expected, const Json& found);
/// None for what ReadInteger refuses.
std::optional<std::int64_t> IntegerWithin(const Json& json, std::int64_t min, std::uint64_t max);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::uint64_t max);

template <class Record, class Visitor>
void ForEachMember(Record& record, Visitor visit)
{
    namespace describe = boost::describe;
    using Plain = std::remove_const_t<Record>;
    using Members = describe::describe_members<Plain, describe::mod_any_access | describe::mod_inherited>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        if constexpr (HasOwnKeys<Plain>)
            visit(Plain::JsonKey(member.name), record.*member.pointer);
        else
            visit(std::string(member.name), record.*member.pointer);
    });
}

template <class Key>
std::string WriteKey(const Key& key)
{
    if constexpr (std::is_enum_v<Key>)
        return EnumName(key);
    else if constexpr (std::is_integral_v<Key>)
        return std::to_string(key);
    else
        return key;
}

template <class T, class Step>
void ReadWithin(const Json& json, T& value, const Step& step)
{
    try
    {
        ReadJson(json, value);
    }
    catch (const JsonError& error)
    {
        throw error.Within(step);
    }
}

template <class Key>
Key ReadKey(const std::string& text)
{
    const std::optional<std::int64_t> number = ParseInteger<std::int64_t>(text);
    Key key{};
    ReadJson(number && std::is_scalar_v<Key> ? Json(*number) : Json(text), key);
    return key;
}

template <class Enum>
void ReadEnum(const Json& json, Enum& value)
{
    if (json.is_string())
    {
        const std::optional<Enum> named = ParseEnum<Enum>(json.get_ref<const std::string&>());
        Expect(named.has_value(), "the name of a value", json);
        value = *named;
        return;
    }
    std::underlying_type_t<Enum> number{};
    ReadJson(json, number);
    value = static_cast<Enum>(number);
}

/// A map that keeps its keys in the order in which they came, and looks each new one up among those before it.
template <class T>
constexpr bool KeepsKeysInOrder = requires
{
    typename T::Container;
};

/// Adds a key that such a map does not hold yet after the others, without looking for it among them, so that a map
/// of many keys is made in time in proportion to their number. Answers the element added.
template <class Map, class Key, class Value>
requires KeepsKeysInOrder<Map>
auto& AppendNewKey(Map& map, Key&& key, Value&& value)
{
    auto& elements = static_cast<typename Map::Container&>(map);
    elements.emplace_back(std::forward<Key>(key), std::forward<Value>(value));
    return elements.back();
}

// Two keys of the text may be one key of the map, "1" and "01" say, and then the later value is read over the earlier.
template <class Map>
void ReadMap(const Json& json, Map& map)
{
    using Key = std::remove_const_t<typename Map::key_type>;
    Expect(json.is_object(), "an object", json);
    map.clear();
    std::map<Key, std::size_t> places;
    const auto elementOf = [&](const Key& key) -> typename Map::mapped_type& {
        if constexpr (KeepsKeysInOrder<Map>)
        {
            const auto [place, isNew] = places.try_emplace(key, map.size());
            if (isNew)
                return AppendNewKey(map, key, typename Map::mapped_type{}).second;
            return (map.begin() + static_cast<std::ptrdiff_t>(place->second))->second;
        }
        else
            return map[key];
    };
    for (auto entry = json.begin(); entry != json.end(); ++entry)
        try
        {
            ReadJson(*entry, elementOf(ReadKey<Key>(entry.key())));
        }
        catch (const JsonError& error)
        {
            throw error.Within(entry.key());
        }
}

template <class List>
void ReadList(const Json& json, List& list)
{
    Expect(json.is_array(), "an array", json);
    list.clear();
    for (std::size_t index = 0; index < json.size(); ++index)
    {
        typename List::value_type element{};
        ReadWithin(json[index], element, index);
        list.insert(list.end(), std::move(element));
    }
}

template <class Record>
void ReadRecord(const Json& json, Record& record)
{
    Expect(json.is_object(), "an object", json);
    ForEachMember(record, [&](const std::string& key, auto& member) { ReadMember(json, key, member); });
}

} // namespace Detail

template <class T>
Json ToJson(const T& value, EnumStyle enums)
{
    if constexpr (Detail::HasConverter<T>)
        return JsonConverter<T>::Write(value);
    else if constexpr (std::is_enum_v<T>)
        return enums == EnumStyle::Names ? Json(EnumName(value)) : Json(static_cast<std::int64_t>(value));
    else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json> || std::is_convertible_v<T, std::string_view>)
        return Json(value);
    else if constexpr (Detail::IsOptional<T>)
        return value ? ToJson(*value, enums) : Json();
    else if constexpr (Detail::IsMap<T>)
    {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            AddNewMember(object, Detail::WriteKey(key), ToJson(item, enums));
        return object;
    }
    else if constexpr (std::ranges::range<T>)
    {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(ToJson(item, enums));
        return array;
    }
    else
    {
        Json object = Json::object();
        Detail::ForEachMember(value,
                              [&](const std::string& key, const auto& item) { object[key] = ToJson(item, enums); });
        return object;
    }
}

template <class T>
void ReadJson(const Json& json, T& value)
{
    if constexpr (Detail::HasConverter<T>)
        JsonConverter<T>::Read(json, value);
    else if constexpr (std::is_same_v<T, Json>)
        value = json;
    else if constexpr (std::is_enum_v<T>)
        Detail::ReadEnum(json, value);
    else if constexpr (std::is_same_v<T, bool>)
    {
        Detail::Expect(json.is_boolean(), "true or false", json);
        value = json.get<bool>();
    }
    else if constexpr (std::is_integral_v<T>)
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    else if constexpr (std::is_floating_point_v<T>)
    {
        Detail::Expect(json.is_number(), "a number", json);
        value = json.get<T>();
    }
    else if (json.is_null())
        value = T{};
    else if constexpr (std::is_same_v<T, std::string>)
    {
        Detail::Expect(json.is_string(), "a text", json);
        value = json.get_ref<const std::string&>();
    }
    else if constexpr (Detail::IsOptional<T>)
    {
        typename T::value_type content{};
        ReadJson(json, content);
        value = std::move(content);
    }
    else if constexpr (Detail::IsMap<T>)
        Detail::ReadMap(json, value);
    else if constexpr (std::ranges::range<T>)
        Detail::ReadList(json, value);
    else
        Detail::ReadRecord(json, value);
}

template <class T>
void ReadMember(const Json& object, const std::string& key, T& value)
{
    if (const auto found = object.find(key); found != object.end())
        Detail::ReadWithin(*found, value, key);
}

/// The number that ReadJson reads into T, or none where it would throw, which takes far longer.
template <std::integral T>
std::optional<T> IntegerFrom(const Json& json)
{
    const std::optional<std::int64_t> number =
        Detail::IntegerWithin(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text)
{
    return FromJson<T>(ParseJson(text));
}

template <class T>
std::string ToJsonText(const T& value, bool pretty = false)
{
    return PrintJson(ToJson(value), pretty);
}

} // namespace Engine
