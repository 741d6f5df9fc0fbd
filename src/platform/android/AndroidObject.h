#pragma once

#include "platform/android/AndroidValue.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Platform
{

/// Something on the Android side whose methods are called by name: an object, the static members of a class, or a
/// listener that the app hands over. Define its methods first; after that any thread may call them.
class AndroidObject
{
public:
    enum class Side
    {
        Android,
        /// A listener. Calls to it enter the app, so they are not journalled.
        App
    };

    explicit AndroidObject(std::string className, Side side = Side::Android)
        : _className(std::move(className)), _side(side)
    {
    }

    const std::string& GetClassName() const { return _className; }

    /// The method's parameters and result are those of the lambda. Overloads differ in their number of parameters.
    template <class F>
    AndroidObject& Define(const std::string& method, F body)
    {
        return DefineTyped(method, std::function(std::move(body)));
    }

    template <class Result = void, class... Args>
    Result Call(const std::string& method, const Args&... args) const
    {
        return Invoke(method, {AndroidValue::From(args)...}).template As<Result>();
    }

    template <class T>
    void SetField(const std::string& name, const T& value)
    {
        _fields[name] = AndroidValue::From(value);
    }

    template <class T>
    T GetField(const std::string& name) const
    {
        return Field(name).As<T>();
    }

private:
    using Arguments = AndroidValue::Array;
    using Method = std::function<AndroidValue(const Arguments&)>;

    template <class Result, class... Parameters>
    AndroidObject& DefineTyped(const std::string& method, std::function<Result(Parameters...)> body)
    {
        _methods[{method, sizeof...(Parameters)}] = [body = std::move(body)](const Arguments& arguments) {
            return [&]<std::size_t... I>(std::index_sequence<I...>)
            {
                if constexpr (std::is_void_v<Result>)
                    return body(arguments[I].As<std::decay_t<Parameters>>()...), AndroidValue();
                else
                    return AndroidValue::From(body(arguments[I].As<std::decay_t<Parameters>>()...));
            }
            (std::index_sequence_for<Parameters...>());
        };
        return *this;
    }

    AndroidValue Invoke(const std::string& method, const Arguments& arguments) const;
    const AndroidValue& Field(const std::string& name) const;

    std::string _className;
    Side _side;
    std::map<std::pair<std::string, std::size_t>, Method> _methods;
    std::map<std::string, AndroidValue> _fields;
};

/// An object that implements an Android listener interface. The Android side calls it on threads of its own, and may
/// still do so when whoever made it is gone: capture a Handle, and read it on the main thread.
inline AndroidRef MakeProxy(std::string interfaceName)
{
    return std::make_shared<AndroidObject>(std::move(interfaceName), AndroidObject::Side::App);
}

} // namespace Platform
