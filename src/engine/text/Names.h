#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace Engine
{

/// A class's name with its namespaces, joined by dots: "Tessel.FileCache".
std::string FullTypeName(const std::type_info& type);
/// A class's name alone: "FileCache".
std::string ShortTypeName(const std::type_info& type);

/// The name of a value of an enumeration that BOOST_DESCRIBE_ENUM describes; its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(const std::string& name)
{
    Enum value{};
    return boost::describe::enum_from_string(name.c_str(), value) ? std::optional(value) : std::nullopt;
}

/// Every value of a described enumeration, in the order of the description.
template <class Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values;
}

} // namespace Engine
