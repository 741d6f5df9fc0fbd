// Reads members that are not public by their names, for the QA pages. A class offers a member by listing it as
// private or protected in BOOST_DESCRIBE_CLASS. Any other name is logged as missing and reads as T's default.
// Ask for a pointer to reach a field that should not be copied.
#pragma once

#include "Tessel/diagnostics/Debug.h"
#include "engine/text/Names.h"

#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <typeinfo>

namespace Tessel
{
namespace ReflectionExtensions
{
namespace Detail
{

namespace describe = boost::describe;

/// Calls `use` with the pointer to the member, and tells whether there is one.
template <class Class, unsigned Kind, class Use>
bool WithMember(std::string_view name, Use use)
{
    bool found = false;
    if constexpr (describe::has_describe_members<Class>::value)
        boost::mp11::mp_for_each<
            describe::describe_members<Class, describe::mod_private | describe::mod_protected | Kind>>(
            [&](auto member) {
                if (name == member.name && !std::exchange(found, true))
                    use(member.pointer);
            });
    return found;
}

template <class T, class Value>
T Cast(Value&& value)
{
    if constexpr (std::is_same_v<std::remove_cvref_t<Value>, T>)
        return value;
    else if constexpr (std::is_lvalue_reference_v<Value> && std::is_pointer_v<T> &&
                       std::is_convertible_v<decltype(&value), T>)
        return &value;
    else
        throw std::bad_cast();
}

template <class T>
void LogMissing(fmt::format_string<std::string_view&, std::string, std::string> message, std::string_view name,
                const std::type_info& owner)
{
    Debug::LogException(std::invalid_argument(
        fmt::format(message, name, Engine::FullTypeName(typeid(T)), Engine::FullTypeName(owner))));
}

template <class T, class Class>
std::optional<T> ReadField(const Class& object, std::string_view name)
{
    std::optional<T> value;
    WithMember<Class, 0>(name, [&](auto field) { value = Cast<T>(object.*field); });
    return value;
}

template <class T, class Class, class... Args>
bool CallMethod(Class& object, std::string_view name, T& result, const Args&... args)
{
    return WithMember<std::remove_const_t<Class>, describe::mod_function | describe::mod_inherited>(
        name, [&](auto method) {
            if constexpr (!std::is_invocable_v<decltype(method), Class&, const Args&...>)
                throw std::bad_cast();
            else if constexpr (std::is_void_v<std::invoke_result_t<decltype(method), Class&, const Args&...>> ||
                               std::is_null_pointer_v<T>)
                std::invoke(method, object, args...);
            else
                result = Cast<T>(std::invoke(method, object, args...));
        });
}

} // namespace Detail

template <class T = std::nullptr_t, class Class, class... Args>
T CallViaReflection(Class& object, std::string_view methodName, const Args&... args)
{
    T result{};
    if (!Detail::CallMethod(object, methodName, result, args...))
        Debug::LogException(std::invalid_argument(fmt::format("Method {0} on object of type {1} not found", methodName,
                                                              Engine::FullTypeName(typeid(object)))));
    return result;
}

/// A property is a getter.
template <class T, class Class>
T GetReflectedProperty(const Class& object, std::string_view propertyName)
{
    T result{};
    if (!Detail::CallMethod(object, propertyName, result))
        Detail::LogMissing<T>("Property {0} of type {1} not found on object of type {2}", propertyName, typeid(object));
    return result;
}

template <class T, class Class>
T GetReflectedField(const Class& object, std::string_view fieldName)
{
    const std::optional<T> value = Detail::ReadField<T>(object, fieldName);
    if (!value)
        Detail::LogMissing<T>("Field {0} of type {1} not found for object of type {2}", fieldName, typeid(object));
    return value.value_or(T{});
}

/// A field that the first described base of the class declares.
template <class T, class Class>
T GetBaseTypeReflectedField(const Class& object, std::string_view fieldName)
{
    using Base =
        typename boost::mp11::mp_front<boost::describe::describe_bases<Class, boost::describe::mod_any_access>>::type;
    const std::optional<T> value = Detail::ReadField<T, Base>(object, fieldName);
    if (!value)
        Detail::LogMissing<T>("Field {0} of type {1} not found on object of type {2}", fieldName, typeid(object));
    return value.value_or(T{});
}

template <class T, class Class>
T GetReflectedStaticField(std::string_view fieldName)
{
    T value{};
    if (!Detail::WithMember<Class, boost::describe::mod_static>(fieldName,
                                                                [&](auto field) { value = Detail::Cast<T>(*field); }))
        Detail::LogMissing<T>("Static field {0} of type {1} not found for object of type {2}", fieldName,
                              typeid(Class));
    return value;
}

/// Null when the class declares no such field of type T.
template <class T, class Class>
T Class::*GetField(std::string_view fieldName)
{
    T Class::*found = nullptr;
    Detail::WithMember<Class, 0>(fieldName, [&](auto field) {
        if constexpr (std::is_same_v<decltype(field), T Class::*>)
            found = field;
    });
    return found;
}

} // namespace ReflectionExtensions

/// An enumeration gives its members attributes of type T by a function beside it:
/// `std::optional<T> AttributeOf(Enum value, std::type_identity<T>)`.
namespace AttributesHelper
{

/// The name that a member has outside the app.
struct MemberName
{
    std::string Name;
};

template <class T, class Enum>
std::optional<T> GetAttribute([[maybe_unused]] Enum value)
{
    if constexpr (requires { AttributeOf(value, std::type_identity<T>()); })
        return AttributeOf(value, std::type_identity<T>());
    else
        return std::nullopt;
}

template <class Enum>
std::string GetName(Enum value)
{
    const std::optional<MemberName> attribute = GetAttribute<MemberName>(value);
    return attribute ? attribute->Name : Engine::EnumName(value);
}

} // namespace AttributesHelper

/// Marks a method that development tools show as a button. It means nothing in the app.
struct InspectorButtonAttribute
{
};

namespace ConfigAssetHelper
{

/// Only development tools create configuration assets; in the app this does nothing.
template <class T>
void Create(const std::string& /*path*/, bool /*select*/)
{
}

} // namespace ConfigAssetHelper
} // namespace Tessel
