#pragma once

#include "engine/qt/QmlView.h"
#include "qa/LogConsole.h"

#include <QAbstractListModel>

namespace Tessel
{

/// Draws the console's popup and window, and is the model of the window's rows. It catches up once a frame, so that
/// writing to the log never calls into QML.
class LogConsoleView final : public QAbstractListModel, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(int newErrors MEMBER _newErrors NOTIFY NewErrorsChanged)

public:
    LogConsoleView(LogConsoleManagerCustom& console, LogConsolePopupCustom& popup) : _console(console), _popup(popup) {}

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(_rows.size()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "line"}}; }
    QVariant data(const QModelIndex& index, int role) const override;

    Q_INVOKABLE void openWindow() { _popup.PressedButton(); }
    Q_INVOKABLE void hidePopup() { _popup.Hide(); }
    Q_INVOKABLE void closeWindow() { _console.HideLogWindow(); }
    Q_INVOKABLE void clear();
    Q_INVOKABLE void toggleSuppressed(int row);
    Q_INVOKABLE void email(int row) const;

Q_SIGNALS:
    void NewErrorsChanged();

protected:
    void LateUpdate() override;

private:
    void ListNewLines();

    LogConsoleManagerCustom& _console;
    LogConsolePopupCustom& _popup;
    std::deque<ConsoleLine> _rows;
    int _newErrors = 0;
    Engine::QmlView _popupView{"qa/ui/LogPopup.qml", *this, Engine::UiLayer::Qa};
    Engine::QmlView _windowView{"qa/ui/LogWindow.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Tessel
