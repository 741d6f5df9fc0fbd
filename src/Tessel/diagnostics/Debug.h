// The one way to the log, and to the trail of breadcrumbs in crash reports. Any thread may use it.
#pragma once

#include "Tessel/diagnostics/Exceptions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Logger.h"
#include "engine/text/Names.h"

#include <fmt/format.h>

#include <optional>
#include <source_location>
#include <string>

namespace Tessel
{

class IDebugMenuController;

namespace Debug
{

/// Switches the log on in a development build or with QA access, and from then on lets it follow that access.
void Initialize(IDebugMenuController& qaAccess);
bool IsDebugBuild();

bool BreadcrumbsEnabled();
void SetBreadcrumbsEnabled(bool enabled);
/// Whether the plain Log and LogError also leave a breadcrumb. Nothing else ever does.
bool BreadcrumbsOnTopOfLogs();
void SetBreadcrumbsOnTopOfLogs(bool enabled);

void Log(const std::string& message);
/// In colour, grey by default, behind its context.
void Log(const std::string& text, std::optional<Engine::Color> color, const std::string& context);
void LogWarning(const std::string& message);
void LogError(const std::string& message);
void LogException(const std::exception& exception);
/// Also reports it as non-fatal.
void LogHandledException(const HandledException& exception);
void Assert(bool condition, const std::string& message);

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args)
{
    Engine::Log().Write(Engine::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args)
{
    Engine::Log().Write(Engine::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args)
{
    Engine::Log().Write(Engine::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void LogBreadcrumb(const std::string& text);
/// The function's class and name.
void LogBreadcrumb(const std::source_location& method);

template <class Source>
void LogBreadcrumb(const Source& source, std::string_view memberName)
{
    if (BreadcrumbsEnabled())
        LogBreadcrumb(fmt::format("{} {}", Engine::ShortTypeName(typeid(source)), memberName));
}

inline void LogBreadcrumbFromStack(const std::source_location& caller = std::source_location::current())
{
    LogBreadcrumb(caller);
}

/// One breadcrumb for each frame of the call stack, the innermost first.
void LogBreadcrumbFromStack_Full();

} // namespace Debug
} // namespace Tessel
