#pragma once

#include "engine/core/Event.h"
#include "engine/time/DateTime.h"

#include <string>

namespace Canasta
{

/// What the testers' panel of the decision log shows, and what its buttons do. The game stands still while it is open.
class LogAIMenu
{
public:
    void EnablePanel();
    void Quit();
    void ToggleCurrentRound();
    /// Logs and mails what it takes to play the shown round again.
    void LogAndSendRoundInfo() const;
    /// Writes the current round's log to the folder "Logs", and mails it. Throws if only its last trick can be mailed.
    void SaveLogs() const;

    bool IsOpen() const { return _isOpen; }
    /// With rich-text tags.
    std::string GetText() const;
    int GetRoundNumber() const;
    /// Names the round that the toggle leads to.
    std::string GetToggleCaption() const { return _onCurrentRound ? "Previous Round" : "Current Round"; }

    /// "5-3-2025 9-7-3"
    static std::string DateStamp(Engine::LocalTime time);

    Engine::Event<> OnChanged;

private:
    bool _isOpen = false;
    bool _onCurrentRound = true;
};

} // namespace Canasta
