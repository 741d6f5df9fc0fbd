/*
 * Carries values between typed C++ and calls made by name. From chooses what to hold by the static
 * type it is given, and As converts it back to the type the caller names. AndroidObject uses both
 * ways: Call wraps arguments and unwraps the result, while a method made by Define unwraps
 * arguments and wraps its result.
 */
#pragma once

#include "engine/text/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{

// Declared only, because AndroidObject.h includes this header and a shared_ptr can do with an
// incomplete type.
class AndroidObject;
using AndroidRef = std::shared_ptr<AndroidObject>;

/// What the Android side throws, and what a call with a wrong name or wrong arguments comes to.
class AndroidException : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// An argument or result that crosses the bridge: null, a flag, a number, a text, an array or an object.
class AndroidValue
{
public:
    using Array = std::vector<AndroidValue>;

    AndroidValue() = default;

    template <class T>
    static AndroidValue From(const T& value)
    {
        // The order matters: bool is also an integral type, and would be stored as a number if
        // that test came first.
        if constexpr (std::is_same_v<T, AndroidValue>)
            return value;
        else if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>)
            return {};
        else if constexpr (std::is_same_v<T, bool>)
            return AndroidValue(value);
        else if constexpr (std::is_same_v<T, AndroidRef>)
            return value ? AndroidValue(value) : AndroidValue();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return AndroidValue(static_cast<std::int64_t>(value));
        else if constexpr (std::is_floating_point_v<T>)
            return AndroidValue(static_cast<double>(value));
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            return AndroidValue(std::string(value));
        else if constexpr (Engine::Detail::IsOptional<T>)
            return value ? From(*value) : AndroidValue();
        else
        {
            // Elements are wrapped one by one, so a vector of optionals holding 1 and nothing
            // becomes an array of 1 and null.
            Array array;
            for (const auto& element : value)
                array.push_back(From(element));
            return AndroidValue(std::move(array));
        }
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    /// Null reads as an empty text, array, optional or object. Any other mismatch throws AndroidException.
    template <class T>
    T As() const
    {
        // Flags and numbers are handled before the test for null, so null read as an int throws.
        // An integer 3 reads as the float 3.0, but a double 3.0 read as an int throws.
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_same_v<T, AndroidValue>)
            return *this;
        else if constexpr (std::is_same_v<T, bool>)
            return Held<bool>();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(Held<std::int64_t>());
        else if constexpr (std::is_floating_point_v<T>)
            return std::holds_alternative<double>(_value) ? static_cast<T>(Held<double>())
                                                          : static_cast<T>(Held<std::int64_t>());
        else if (IsNull())
            return T{};
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, AndroidRef>)
            return Held<T>();
        else if constexpr (Engine::Detail::IsOptional<T>)
            return As<typename T::value_type>();
        else
        {
            // The rule for null applies to each element again: in a list of texts it becomes an
            // empty text, in a list of ints it throws.
            T list;
            for (const AndroidValue& element : Held<Array>())
                list.push_back(element.As<typename T::value_type>());
            return list;
        }
    }

    /// For the journal. An object shows as its class's name.
    Engine::Json ToJson() const;

private:
    using Variant = std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, AndroidRef>;

    explicit AndroidValue(Variant value) : _value(std::move(value)) {}

    template <class T>
    const T& Held() const
    {
        // Matches the exact alternative and converts nothing.
        if (const T* held = std::get_if<T>(&_value))
            return *held;
        ThrowWrongType();
    }

    [[noreturn]] void ThrowWrongType() const;

    // Monostate is the first alternative, so a default-made value is null.
    Variant _value;
};

} // namespace Platform
