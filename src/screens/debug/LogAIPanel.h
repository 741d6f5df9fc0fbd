/*
 * Puts a QML view over a log menu that knows nothing of it. The menu holds the state, and the
 * panel keeps copies of it for the QML.
 */
#pragma once

#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"
#include "game/debug/LogAIMenu.h"

#include <QObject>
#include <QStringList>

namespace Canasta
{

/// Shows a LogAIMenu. Testers open it from the game's QA page.
class LogAIPanel final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QStringList lines MEMBER _lines NOTIFY Changed)
    Q_PROPERTY(int roundNumber MEMBER _roundNumber NOTIFY Changed)
    Q_PROPERTY(QString toggleCaption MEMBER _toggleCaption NOTIFY Changed)

public:
    LogAIMenu& GetMenu() { return _menu; }

    Q_INVOKABLE void toggleRound();
    Q_INVOKABLE void saveLogs();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    void Changed();

protected:
    void Awake() override;

private:
    // Copies the menu's state into the fields below, which are stale until it runs.
    void Refresh();

    // Owned here, so callers of GetMenu must not keep the reference longer than the panel lives.
    LogAIMenu _menu;
    QStringList _lines;
    int _roundNumber = 0;
    QString _toggleCaption;
    Engine::QmlView _view{"screens/debug/LogAIPanel.qml", *this, Engine::UiLayer::Qa};
};

} // namespace Canasta
