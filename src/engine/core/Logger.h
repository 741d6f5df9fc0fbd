#pragma once

#include "engine/core/Event.h"

#include <atomic>
#include <string>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
    Assert,
    Exception
};

struct LogEntry
{
    LogLevel level;
    std::string text;
};

/// The log of a run. It keeps nothing: sinks subscribe to it. Any thread may write.
class Logger
{
public:
    /// Raised on the writing thread, for every line while the logger is enabled.
    Event<LogEntry> OnMessage;
    /// Raised for every exception that left a hook, routine or handler, whether the logger is enabled or not.
    Event<std::string> OnUncaughtException;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    void Write(LogLevel level, std::string text) const noexcept;
    void ReportUncaught(const std::string& description) const noexcept;

private:
    std::atomic<bool> _enabled = true;
};

Logger& Log();

} // namespace Engine
