// The log on the screen of a test device: a list of lines, and a floating popup that an error brings up.
#pragma once

#include "engine/core/Logger.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Tessel
{

struct ConsoleLine
{
    /// Rises by one from each line to the next.
    std::uint64_t Serial = 0;
    Engine::LogLevel Level{};
    std::string Message;
    std::string StackTrace;
    std::string TimeStamp;

    bool IsError() const { return Level >= Engine::LogLevel::Error; }
    /// Identifies the line for suppressing.
    std::string Text() const { return Message + '\n' + StackTrace; }
    void EmailTo() const;
};

/// Receives every line of the log, on any thread.
class LogConsoleManagerCustom final : public Engine::Component
{
public:
    static constexpr std::size_t MaxLines = 2000;

    void ReceivedLog(std::string logString, std::string stackTrace, Engine::LogLevel logType);
    void ClearLogs();
    /// The listed lines whose serial is greater, oldest first.
    std::vector<ConsoleLine> LinesAfter(std::uint64_t serial) const;

    /// A suppressed line is still listed, but does not bring up the popup.
    bool CheckIfSuppressed(const std::string& logText) const;
    void AddToSuppressedLogs(const std::string& logText);
    void RemoveFromSuppressedLogs(const std::string& logText);

    bool IsLogWindowShown() const { return _isLogWindowShown; }
    void ShowLogWindow() { _isLogWindowShown = true; }
    void HideLogWindow();

protected:
    void Awake() override;

private:
    mutable std::mutex _mutex;
    std::deque<ConsoleLine> _lines;
    std::uint64_t _lastSerial = 0;
    std::set<std::string> _suppressedLogs;
    bool _isLogWindowShown = false;
};

class LogConsolePopupCustom final : public Engine::Component
{
public:
    bool IsVisible() const { return _isVisible; }
    /// The errors since the log window was last opened or cleared.
    int NewErrors() const { return _newErrors; }
    void CountError() { ++_newErrors; }
    void Reset() { _newErrors = 0; }

    /// Does nothing while the log window is open through the popup.
    void ShowIfHidden();
    /// For the console, whenever its window is closed. The first time is at its start, and shows nothing.
    void Show();
    void Hide() { _isVisible = false; }
    void PressedButton();

private:
    bool _isVisible = false;
    bool _firstShow = true;
    bool _isActive = false;
    int _newErrors = 0;
};

namespace DebugConsoleManager
{

/// A load hook, after the first scene. Access is read this once.
void Initialize();
void SetupRequirements();
/// Null until the console is loaded.
LogConsolePopupCustom* LogPopup();
void ShowPopupIfHidden();

} // namespace DebugConsoleManager
} // namespace Tessel
