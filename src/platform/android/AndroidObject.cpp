/*
 * Finds a method by its name and number of arguments, or a field by its name alone.
 */
#include "platform/android/AndroidObject.h"

#include "platform/Journal.h"

#include <fmt/format.h>

namespace Platform
{

AndroidValue AndroidObject::Invoke(const std::string& method, const Arguments& arguments) const
{
    // Comes before the lookup, so a call that fails for want of a method is journalled too.
    if (_side == Side::Android && Journal().HasHandlers())
        Journal().RaiseGuarded({_className, method, AndroidValue::From(arguments).ToJson()});

    const auto found = _methods.find({method, arguments.size()});
    if (found == _methods.end())
        throw AndroidException(
            fmt::format("NoSuchMethodError: {}.{} with {} arguments", _className, method, arguments.size()));
    // An argument of the wrong type throws only here, as the body's wrapper unpacks it.
    return found->second(arguments);
}

const AndroidValue& AndroidObject::Field(const std::string& name) const
{
    const auto found = _fields.find(name);
    if (found == _fields.end())
        throw AndroidException(fmt::format("NoSuchFieldError: {}.{}", _className, name));
    return found->second;
}

} // namespace Platform
