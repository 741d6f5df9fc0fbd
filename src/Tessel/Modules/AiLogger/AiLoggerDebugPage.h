/*
 * Shows the AI log of the current or the previous round, with one button to switch and one to mail
 * it as plain text. Refresh rebuilds the view, and both the view and the mail read ShownLogs, so
 * they follow the same selection.
 */
#pragma once

#include "Tessel/Modules/AiLogger/AiLogger.h"
#include "Tessel/ui/RichText.h"
#include "qa/DebugMenuPage.h"
#include "qa/QaMail.h"

#include <fmt/format.h>

namespace Tessel
{

class AiLoggerDebugPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Ai Logger"; }

protected:
    void OnEnable() override { Refresh(); }

    void Start() override
    {
        AddButton("Send email with the logs", "SendEmail",
                  [this] { QaMail::Compose("Logs", RichText::ToPlain(ShownLogs())); });
    }

private:
    void Refresh()
    {
        // Without removing the old items, each refresh would add another pair.
        RemoveItem(_logControl.Get());
        RemoveItem(_toggleRoundButton.Get());
        _toggleRoundButton =
            &AddButton(_onCurrentRound ? "See Previous Round" : "See Current Round", "ToggleRound", [this] {
                _onCurrentRound = !_onCurrentRound;
                Refresh();
            });

        const int rounds = AiLogger::Instance() ? AiLogger::Instance()->Rounds() : 0;
        // In round 3 the previous round is titled "Round 2".
        _logControl = &AddLongText(fmt::format("Round {0}", _onCurrentRound ? rounds : rounds - 1), ShownLogs());
    }

    // Empty when there is no logger or no round has started yet.
    std::string ShownLogs() const
    {
        const AiLogger* logger = AiLogger::Instance();
        if (!logger)
            return {};
        return _onCurrentRound ? logger->CurrentRoundLogs() : logger->LastRoundLogs().value_or("");
    }

    bool _onCurrentRound = true;
    Engine::Handle<Control> _logControl;
    Engine::Handle<Control> _toggleRoundButton;
};

} // namespace Tessel
