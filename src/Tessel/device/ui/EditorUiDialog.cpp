/*
 * Shows one alert at a time in a QML view that reads its texts and buttons from this component.
 * Alert fills the single instance and activates its object, which shows the view; a button calls
 * press, which hides it and runs the matching action.
 */
#include "Tessel/device/ui/EditorUiDialog.h"

#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"
#include "engine/scene/World.h"

#include <QJsonDocument>

namespace Tessel
{

using Engine::ToQt;

EditorUiDialog& EditorUiDialog::Instance()
{
    auto& instance = Engine::PerRun<Engine::Handle<EditorUiDialog>>();
    if (!instance)
    {
        Engine::SceneObject& object = Engine::Scenes().CreateObject("ZtLibGUIDialog");
        // Inactive before the component is added, so that no empty alert appears before Alert has
        // filled it.
        object.SetActive(false);
        instance = &object.Add<EditorUiDialog>();
    }
    return *instance;
}

void EditorUiDialog::Alert(std::string title, std::string message, std::vector<std::string> buttonList,
                           std::vector<Engine::Action> actionList)
{
    EditorUiDialog& dialog = Instance();
    dialog._title = std::move(title);
    dialog._message = std::move(message);
    dialog._buttonList = std::move(buttonList);
    dialog._actionList = std::move(actionList);
    // The view is told of the new texts before it is shown; an alert already on screen is
    // refreshed by this signal.
    Q_EMIT dialog.AlertChanged();
    dialog.GetObject().SetActive(true);
}

void EditorUiDialog::Close()
{
    GetObject().SetActive(false);
}

int EditorUiDialog::GetWindowWidth()
{
    return Engine::Screen().width;
}

int EditorUiDialog::GetWindowHeight()
{
    return Engine::Screen().height;
}

int EditorUiDialog::GetFontSize()
{
    // Whole-number arithmetic rounds down: a width of 1080 gives 3240 / 100 = 32.
    constexpr int PercentOfWidth = 3;
    return GetWindowWidth() * PercentOfWidth / 100;
}

// Works on a copy of the action, because an action that calls Alert replaces the list while it
// runs. An index without an action just closes the alert.
void EditorUiDialog::press(int index)
{
    // It closes first, so that the action may show the next alert.
    const Engine::Action action = index >= 0 && index < std::ssize(_actionList) ? _actionList[index] : nullptr;
    Close();
    Engine::Guarded([&] { Engine::InvokeIfSet(action); });
}

QVariantMap EditorUiDialog::GetGUISkin()
{
    // A missing or unreadable skin ends as an empty map.
    const std::string skin = Engine::Resources::Load("EditorUiSkin.json").value_or("{}");
    return QJsonDocument::fromJson(QByteArray::fromStdString(skin)).toVariant().toMap();
}

QVariantMap EditorUiDialog::AlertModel() const
{
    constexpr int MostButtonsInARow = 2;
    QVariantList buttons;
    // Buttons are laid out in reverse, but each keeps its original index for press: "Yes", "No"
    // becomes NO with 1, then YES with 0.
    for (int index = 0; const std::string& label : _buttonList)
        buttons.prepend(QVariantMap{{"index", index++}, {"label", ToQt(label).toUpper()}});
    return {{"title", ToQt(_title)},
            {"message", ToQt(_message)},
            {"buttons", buttons},
            {"columns", buttons.size() > MostButtonsInARow ? 1 : MostButtonsInARow},
            {"fontSize", qRound(static_cast<float>(GetFontSize()) / Engine::Screen().PixelsPerDp())}};
}

} // namespace Tessel
