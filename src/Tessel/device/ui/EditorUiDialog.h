#pragma once

#include "engine/core/Failure.h"
#include "engine/qt/QmlView.h"
#include "engine/scene/Component.h"

#include <QVariant>

#include <vector>

namespace Tessel
{

/// An alert that the app draws itself, for development tools, where no operating system draws one.
class EditorUiDialog final : public QObject, public Engine::Component
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap alert READ AlertModel NOTIFY AlertChanged)
    Q_PROPERTY(QVariantMap skin READ GetGUISkin CONSTANT)

public:
    /// Made on first use, and again when it has gone with its scene.
    static EditorUiDialog& Instance();
    /// Replaces an alert that is shown. Actions go with buttons by index; there may be fewer, and empty ones.
    static void Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                      std::vector<Engine::Action> actionList = {});

    void Close();
    /// In pixels.
    static int GetWindowWidth();
    static int GetWindowHeight();
    static int GetFontSize();

    Q_INVOKABLE void press(int index);

Q_SIGNALS:
    void AlertChanged();

protected:
    void OnEnable() override { _view.Show(); }
    void OnDisable() override { _view.Hide(); }

private:
    static QVariantMap GetGUISkin();
    QVariantMap AlertModel() const;

    std::string _title;
    std::string _message;
    std::vector<std::string> _buttonList;
    std::vector<Engine::Action> _actionList;
    Engine::QmlView _view{"Tessel/device/ui/EditorUiDialog.qml", *this, Engine::UiLayer::System};
};

} // namespace Tessel
