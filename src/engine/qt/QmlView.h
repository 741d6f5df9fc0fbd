#pragma once

#include <QObject>
#include <QPointer>

#include <string>

class QQmlEngine;

namespace Engine
{

/// For what a QML module needs from C++. Null in a run without a window.
QQmlEngine* FindQmlEngine();

/// What is drawn over what. The table lies under all of these.
enum class UiLayer
{
    Bars,
    Panels,
    Modals,
    Prompts,
    Qa,
    Ads,
    /// What the operating system itself draws.
    System
};

/// The QML file of a panel, on the screen. The file's root item fills the screen, is measured in dp, and declares
/// `required property var panel`. It is loaded when it is first shown; in a run without a window, never.
/// Keep the view as a member of its panel, and do not destroy it from one of its own handlers.
class QmlView
{
public:
    /// The file is named by its path in src/, as in "screens/boards/RoundScoreBoard.qml".
    QmlView(std::string file, QObject& panel, UiLayer layer);
    QmlView(const QmlView&) = delete;
    ~QmlView();

    /// Also brings it to the front of its layer.
    void Show();
    void Hide();
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

    /// The root item; null until it is loaded.
    QObject* GetItem() const { return _item; }

private:
    std::string _file;
    QObject& _panel;
    UiLayer _layer;
    bool _visible = false;
    QPointer<QObject> _item;
};

} // namespace Engine
