/*
 * Turns each logged message into a line with a stack trace and a time, keeps the newest 2000, and
 * lets errors bring up a floating popup. Lines may arrive on any thread, so a mutex guards the
 * list and the suppressed texts, and errors are passed to the popup on the main thread. On a test
 * device SetupRequirements puts console and popup on one object. The two then take turns: pressing
 * the popup opens the window, and closing the window shows the popup.
 */
#include "qa/LogConsole.h"

#include "Tessel/config/AppDeclination.h"
#include "Tessel/threading/ThreadManager.h"
#include "engine/scene/World.h"
#include "qa/QaMail.h"
#include "qa/TestDevice.h"
#include "qa/ui/LogConsoleView.h"

#include <execinfo.h>
#include <fmt/format.h>

namespace Tessel
{
namespace
{

using DebugConsoleManager::LogPopup;
using Engine::LogLevel;

/// Plain lines are many, so they keep only the calls nearest to them.
std::string StackTraceFor(LogLevel level)
{
    constexpr int NearestFrames = 24;
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), level == LogLevel::Info ? NearestFrames : frames.size());
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    if (!names)
        return {};

    // Each reads "/folder/program(+offset) [address]".
    std::string trace;
    // From "/data/libgame.so(+0x1f) [0x7a]" the cuts leave "libgame.so(+0x1f)". A name without "
    // [" or "/" stays whole, since rfind then gives npos, and npos + 1 wraps to 0.
    for (std::string_view name : std::span(names.get(), count))
    {
        name = name.substr(0, name.rfind(" ["));
        trace += fmt::format("{}\n", name.substr(name.rfind('/') + 1));
    }
    return trace;
}

void AnnounceError()
{
    if (LogPopup())
        LogPopup()->CountError();
    DebugConsoleManager::ShowPopupIfHidden();
}

} // namespace

void ConsoleLine::EmailTo() const
{
    QaMail::Compose(fmt::format("{} {} {}", Engine::Build().productName, AppDeclinationManager::Required().CompanyName,
                                Engine::Build().version),
                    fmt::format("[{}] {}", TimeStamp, Text()));
}

void LogConsoleManagerCustom::Awake()
{
    Engine::Log().OnMessage.Subscribe(*this, [this](const Engine::LogEntry& entry) {
        ReceivedLog(entry.text, StackTraceFor(entry.level), entry.level);
    });
}

void LogConsoleManagerCustom::ReceivedLog(std::string logString, std::string stackTrace, LogLevel logType)
{
    ConsoleLine line{0, logType, std::move(logString), std::move(stackTrace), Engine::DateText(Engine::LocalNow())};
    // Must come before the locked block: CheckIfSuppressed takes the same mutex, which is not
    // recursive, and the line is moved away into the list there.
    const bool bringsUpPopup = line.IsError() && !CheckIfSuppressed(line.Text());
    {
        const std::scoped_lock lock(_mutex);
        // The serial and the place in the list are given under one lock, so the list stays sorted
        // by serial however the threads interleave. The search in LinesAfter depends on that.
        line.Serial = ++_lastSerial;
        _lines.push_back(std::move(line));
        if (_lines.size() > MaxLines)
            _lines.pop_front();
    }
    if (bringsUpPopup)
        ActionExtensions::InvokeOnMainThread(AnnounceError);
}

void LogConsoleManagerCustom::ClearLogs()
{
    {
        const std::scoped_lock lock(_mutex);
        _lines.clear();
    }
    if (LogPopup())
        LogPopup()->Reset();
}

std::vector<ConsoleLine> LogConsoleManagerCustom::LinesAfter(std::uint64_t serial) const
{
    const std::scoped_lock lock(_mutex);
    return {std::ranges::upper_bound(_lines, serial, {}, &ConsoleLine::Serial), _lines.end()};
}

bool LogConsoleManagerCustom::CheckIfSuppressed(const std::string& logText) const
{
    const std::scoped_lock lock(_mutex);
    return _suppressedLogs.contains(logText);
}

void LogConsoleManagerCustom::AddToSuppressedLogs(const std::string& logText)
{
    const std::scoped_lock lock(_mutex);
    _suppressedLogs.insert(logText);
}

void LogConsoleManagerCustom::RemoveFromSuppressedLogs(const std::string& logText)
{
    const std::scoped_lock lock(_mutex);
    _suppressedLogs.erase(logText);
}

void LogConsoleManagerCustom::HideLogWindow()
{
    _isLogWindowShown = false;
    if (LogPopup())
        LogPopup()->Show();
}

void LogConsolePopupCustom::ShowIfHidden()
{
    if (!_isActive)
        _isVisible = true;
}

void LogConsolePopupCustom::Show()
{
    // The first call comes from SetupRequirements through HideLogWindow and is used up here, so
    // the popup does not appear merely because the console has started.
    if (std::exchange(_firstShow, false))
        return Hide();
    _isActive = false;
    _isVisible = true;
}

void LogConsolePopupCustom::PressedButton()
{
    GetObject().Get<LogConsoleManagerCustom>()->ShowLogWindow();
    // Keeps ShowIfHidden from raising the popup over the open window. Show clears it when the
    // window closes.
    _isActive = true;
    Hide();
    Reset();
}

void DebugConsoleManager::Initialize()
{
    if (TestDevice::Instance().IsEnabled())
        SetupRequirements();
}

void DebugConsoleManager::SetupRequirements()
{
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("LogConsole");
    auto& console = object.Add<LogConsoleManagerCustom>();
    auto& popup = object.Add<LogConsolePopupCustom>();
    object.Add<LogConsoleView>(console, popup);
    // Must precede HideLogWindow, which finds the popup through LogPopup. Otherwise the silent
    // first Show would be spent on the first real closing of the window, and the popup would stay
    // away then.
    Engine::PerRun<Engine::Handle<LogConsolePopupCustom>>() = &popup;
    console.HideLogWindow();
}

LogConsolePopupCustom* DebugConsoleManager::LogPopup()
{
    return Engine::PerRun<Engine::Handle<LogConsolePopupCustom>>().Get();
}

void DebugConsoleManager::ShowPopupIfHidden()
{
    if (LogPopup())
        LogPopup()->ShowIfHidden();
}

} // namespace Tessel
