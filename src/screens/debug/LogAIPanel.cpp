/*
 * Mirrors the menu's state into QML properties whenever the menu reports a change, and passes
 * button presses back to it.
 */
#include "screens/debug/LogAIPanel.h"

namespace Canasta
{

void LogAIPanel::Awake()
{
    _menu.OnChanged.Subscribe(*this, &LogAIPanel::Refresh);
}

void LogAIPanel::Refresh()
{
    // A closed menu leaves no lines, and blank ones are dropped.
    _lines = _menu.IsOpen() ? QString::fromStdString(_menu.GetText()).split('\n', Qt::SkipEmptyParts) : QStringList();
    _roundNumber = _menu.GetRoundNumber();
    _toggleCaption = QString::fromStdString(_menu.GetToggleCaption());
    Q_EMIT Changed();
    // Comes last, so the view opens with its contents already up to date.
    _view.SetVisible(_menu.IsOpen());
}

void LogAIPanel::toggleRound()
{
    Engine::Guarded([this] { _menu.ToggleCurrentRound(); });
}

void LogAIPanel::saveLogs()
{
    Engine::Guarded([this] { _menu.SaveLogs(); });
}

void LogAIPanel::quit()
{
    Engine::Guarded([this] { _menu.Quit(); });
}

} // namespace Canasta
