/*
 * Sends messages to the engine's log and breadcrumbs to the crash-reporting SDK. Plain Log and
 * LogError go through LogWithBreadcrumb, which can do both; the other log calls write to the log
 * alone, except that LogHandledException also reports to the SDK. The switches live for one run
 * and are atomic, as any thread may read them.
 */
#include "Tessel/diagnostics/Debug.h"

#include "Tessel/Utilities/ColorUtilities.h"
#include "Tessel/services/IDebugMenuController.h"
#include "engine/text/Text.h"
#include "platform/Sdk.h"
#include "platform/firebase/ICrashlyticsSdk.h"

#include <boost/stacktrace.hpp>

#include <atomic>

namespace Tessel
{
namespace
{

using Engine::LogLevel;

struct BreadcrumbSwitches
{
    std::atomic<bool> enabled = false;
    std::atomic<bool> onTopOfLogs = false;
};

BreadcrumbSwitches& Switches()
{
    return Engine::PerRun<BreadcrumbSwitches>();
}

// A breadcrumb needs both switches: onTopOfLogs is tested here, and enabled in LogBreadcrumb.
void LogWithBreadcrumb(LogLevel level, const std::string& message)
{
    Engine::Log().Write(level, message);
    if (Switches().onTopOfLogs)
        Debug::LogBreadcrumb(message);
}

} // namespace

void Debug::Initialize(IDebugMenuController& qaAccess)
{
    Engine::Log().SetEnabled(IsDebugBuild() || qaAccess.IsEnabled());
    // After a change the QA status alone counts, in a development build too.
    qaAccess.OnStatusChanged.Subscribe(Engine::Runtime::Current(),
                                       [](bool enabled) { Engine::Log().SetEnabled(enabled); });
}

bool Debug::IsDebugBuild()
{
    return Engine::Build().isDevelopmentBuild;
}

bool Debug::BreadcrumbsEnabled()
{
    return Switches().enabled;
}

void Debug::SetBreadcrumbsEnabled(bool enabled)
{
    Switches().enabled = enabled;
}

bool Debug::BreadcrumbsOnTopOfLogs()
{
    return Switches().onTopOfLogs;
}

void Debug::SetBreadcrumbsOnTopOfLogs(bool enabled)
{
    Switches().onTopOfLogs = enabled;
}

void Debug::Log(const std::string& message)
{
    LogWithBreadcrumb(LogLevel::Info, message);
}

void Debug::Log(const std::string& text, std::optional<Engine::Color> color, const std::string& context)
{
    constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1};
    // The text is passed as an argument, so braces in it are not read as placeholders.
    LogFormat("[<b>{0}</b>]: <color=#{1}>{2}</color>", context, ColorUtilities::EncodeColor32(color.value_or(Grey)),
              text);
}

void Debug::LogWarning(const std::string& message)
{
    Engine::Log().Write(LogLevel::Warning, message);
}

void Debug::LogError(const std::string& message)
{
    LogWithBreadcrumb(LogLevel::Error, message);
}

void Debug::LogException(const std::exception& exception)
{
    Engine::Log().Write(LogLevel::Exception, Engine::Describe(exception));
}

void Debug::LogHandledException(const HandledException& exception)
{
    // The exception's constructor has already logged an error; this adds an info line in magenta.
    // The report below does not depend on the breadcrumb switches.
    Log(std::string("Handled exception: ") + exception.what(), Engine::Color{1, 0, 1, 1}, "");
    if (auto* crashlytics = Platform::FindSdk<Platform::ICrashlyticsSdk>())
        crashlytics->LogException(exception);
}

void Debug::Assert(bool condition, const std::string& message)
{
    if (!condition)
        Engine::Log().Write(LogLevel::Assert, message);
}

void Debug::LogBreadcrumb(const std::string& text)
{
    // Without the SDK, or with breadcrumbs off, the text is dropped silently.
    if (auto* crashlytics = Platform::FindSdk<Platform::ICrashlyticsSdk>(); crashlytics && BreadcrumbsEnabled())
        crashlytics->Log(text);
}

void Debug::LogBreadcrumb(const std::source_location& method)
{
    // The compiler gives the whole signature, as in "void Tessel::FileCache::Clear()".
    std::string_view name = method.function_name();
    // Cuts the parameters: "void Tessel::FileCache::Clear()" becomes "void
    // Tessel::FileCache::Clear".
    name = name.substr(0, name.find('('));
    // Drops the return type. Without a space, as for a constructor, rfind gives npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    name = name.substr(name.rfind(' ') + 1);

    std::string text = Engine::ReplaceAll(std::string(name), "::", ".");
    // Only the last dot becomes a space, which yields "Tessel.FileCache Clear". A name without a
    // dot stays as it is.
    if (const std::size_t lastDot = text.rfind('.'); lastDot != std::string::npos)
        text[lastDot] = ' ';
    LogBreadcrumb(text);
}

void Debug::LogBreadcrumbFromStack_Full()
{
    // Tested here as well as in LogBreadcrumb, to avoid walking the stack for nothing.
    if (BreadcrumbsEnabled())
        for (const boost::stacktrace::frame& frame : boost::stacktrace::stacktrace())
            LogBreadcrumb(boost::stacktrace::to_string(frame));
}

} // namespace Tessel
