/*
 * Feeds the log window from the console and passes the user's actions back. LateUpdate pulls new
 * lines while the window is shown, so a closed window collects nothing and catches up when opened.
 * Changes to the row list are wrapped in the begin and end calls that QAbstractItemModel requires.
 */
#include "qa/ui/LogConsoleView.h"

#include "engine/qt/Convert.h"

namespace Tessel
{

using Engine::ToQt;

// The role is ignored, as the model offers a single one, and an invalid index yields an empty
// value.
QVariant LogConsoleView::data(const QModelIndex& index, int) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};

    const ConsoleLine& line = _rows[index.row()];
    return QVariantMap{{"message", ToQt(line.Message)},
                       {"details", ToQt(line.TimeStamp + '\n' + line.StackTrace).trimmed()},
                       {"isError", line.IsError()},
                       {"isWarning", line.Level == Engine::LogLevel::Warning},
                       {"isSuppressed", _console.CheckIfSuppressed(line.Text())}};
}

void LogConsoleView::clear()
{
    beginResetModel();
    // The console is emptied too, since ListNewLines starts again from serial 0 once there are no
    // rows.
    _console.ClearLogs();
    _rows.clear();
    endResetModel();
}

void LogConsoleView::toggleSuppressed(int row)
{
    Engine::Guarded([&] {
        const std::string text = _rows.at(row).Text();
        _console.CheckIfSuppressed(text) ? _console.RemoveFromSuppressedLogs(text) : _console.AddToSuppressedLogs(text);
        // Other rows may hold the same line.
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    });
}

void LogConsoleView::email(int row) const
{
    Engine::Guarded([&] { _rows.at(row).EmailTo(); });
}

void LogConsoleView::LateUpdate()
{
    if (std::exchange(_newErrors, _popup.NewErrors()) != _newErrors)
        Q_EMIT NewErrorsChanged();
    if (_console.IsLogWindowShown())
        ListNewLines();
    _popupView.SetVisible(_popup.IsVisible());
    _windowView.SetVisible(_console.IsLogWindowShown());
}

void LogConsoleView::ListNewLines()
{
    const std::vector<ConsoleLine> lines = _console.LinesAfter(_rows.empty() ? 0 : _rows.back().Serial);
    if (lines.empty())
        return;

    // The last row is inclusive: 3 lines added to 10 rows announce 10 to 12.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(lines.size()) - 1);
    _rows.insert(_rows.end(), lines.begin(), lines.end());
    endInsertRows();

    // Drops the oldest rows from the front, so the last serial stays valid for the next call. Five
    // rows over the limit remove 0 to 4.
    if (const int excess = rowCount() - static_cast<int>(LogConsoleManagerCustom::MaxLines); excess > 0)
    {
        beginRemoveRows({}, 0, excess - 1);
        _rows.erase(_rows.begin(), _rows.begin() + excess);
        endRemoveRows();
    }
}

} // namespace Tessel
