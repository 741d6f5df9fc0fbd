/*
 * Turns a held value into JSON by its type, and quotes that JSON when a cast fails.
 */
#include "platform/android/AndroidValue.h"

#include "platform/android/AndroidObject.h"

namespace Platform
{

Engine::Json AndroidValue::ToJson() const
{
    return std::visit(
        []<class T>(const T& held) -> Engine::Json {
            // From stores a null reference as monostate, so an object here can be asked for its
            // class name.
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, AndroidRef>)
                return held->GetClassName();
            else if constexpr (std::is_same_v<T, Array>)
            {
                Engine::Json array = Engine::Json::array();
                for (const AndroidValue& element : held)
                    array.push_back(element.ToJson());
                return array;
            }
            else
                return held;
        },
        _value);
}

void AndroidValue::ThrowWrongType() const
{
    // A text read as a number is thus reported with the text itself.
    throw AndroidException("ClassCastException: " + Engine::PrintJson(ToJson()));
}

} // namespace Platform
