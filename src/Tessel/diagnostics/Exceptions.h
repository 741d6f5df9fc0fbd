#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tessel
{

/// Thrown by a module's init action to say that the module is switched off for this run.
class DisableModuleException : public std::exception
{
};

class InitializeModuleException : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

class ModuleNotInitializedException : public std::runtime_error
{
public:
    explicit ModuleNotInitializedException(const std::type_info& module);
};

/// Wraps a caught exception for crash reporting. Making one logs it as an error.
class HandledException : public std::runtime_error
{
public:
    explicit HandledException(const std::exception& inner, std::string_view message = {})
        : HandledException(&inner, nullptr, message)
    {
    }

    /// `source` is the class of the object that caught it, as in typeid(*this).
    HandledException(const std::exception& inner, const std::type_info& source, std::string_view message = {})
        : HandledException(&inner, &source, message)
    {
    }

    HandledException(const std::exception* inner, const std::type_info* source, std::string_view message);

    static std::string GetMessageString(const std::exception* inner, const std::type_info* source,
                                        std::string_view message);
};

} // namespace Tessel
