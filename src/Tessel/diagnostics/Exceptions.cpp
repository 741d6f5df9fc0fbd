/*
 * Builds the texts of the module and handled exceptions; a handled one also logs its text as it is
 * made.
 */
#include "Tessel/diagnostics/Exceptions.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/core/Failure.h"

namespace Tessel
{

ModuleNotInitializedException::ModuleNotInitializedException(const std::type_info& module)
    : runtime_error(fmt::format("{0}: isn't initialized!", Engine::FullTypeName(module)))
{
}

HandledException::HandledException(const std::exception* inner, const std::type_info* source, std::string_view message)
    : runtime_error(GetMessageString(inner, source, message))
{
    // The base class already holds the finished text, so what() is ready here.
    Debug::LogError(what());
}

std::string HandledException::GetMessageString(const std::exception* inner, const std::type_info* source,
                                               std::string_view message)
{
    // With no source and the message "x" the result is "Handled Exception: null/static object
    // Message: x".
    std::string text = "Handled Exception: " + (source ? Engine::FullTypeName(*source) : "null/static object");
    if (!message.empty())
        text.append(" Message: ").append(message);
    if (inner)
        text += " InnerException: " + Engine::Describe(*inner);
    return text;
}

} // namespace Tessel
