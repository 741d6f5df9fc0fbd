/*
 * Passes log lines and uncaught exceptions to the subscribers of the logger's events, on the
 * calling thread.
 */
#include "engine/core/Logger.h"

#include "engine/Runtime.h"

namespace Engine
{
namespace
{

// Not RaiseGuarded, which would report a failing sink to this same log and could so call that sink
// without end.
void RaiseQuietly(const auto& event, const auto& argument) noexcept
{
    try
    {
        event.Raise(argument);
    }
    catch (...)
    {
        // A sink that fails has nowhere to say so.
    }
}

} // namespace

void Logger::Write(LogLevel level, std::string text) const noexcept
{
    if (_enabled)
        RaiseQuietly(OnMessage, LogEntry{level, std::move(text)});
}

void Logger::ReportUncaught(const std::string& description) const noexcept
{
    Write(LogLevel::Exception, description);
    RaiseQuietly(OnUncaughtException, description);
}

Logger& Log()
{
    return PerRun<Logger>();
}

} // namespace Engine
