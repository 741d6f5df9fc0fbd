#pragma once

#include <exception>
#include <functional>
#include <string>

namespace Engine
{

using Action = std::function<void()>;

/// An exception's class and message, as the log shows it.
std::string Describe(const std::exception& exception);

/// Logs the exception that is being handled as one that nobody caught. Call it from a catch block.
void ReportCurrentException() noexcept;

/// Runs an action and logs what it throws, so that the app goes on. Every call from Qt into the app goes through it.
template <class F>
void Guarded(F&& action) noexcept
{
    try
    {
        std::forward<F>(action)();
    }
    catch (...)
    {
        ReportCurrentException();
    }
}

/// Calls a callback that may have been left out.
template <class... Parameters, class... Arguments>
void InvokeIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments)
{
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

} // namespace Engine
