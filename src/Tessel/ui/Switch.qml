import QtQuick
import QtQuick.Templates as T

// It only shows `checked`. A tap raises clicked(), and the panel decides. Its `text` is what a screen reader says.
T.AbstractButton {
    id: control

    implicitWidth: 52
    implicitHeight: Style.touchSize
    opacity: enabled ? 1 : Style.disabledOpacity
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: checked
    // Setting `checked` would otherwise make the button toggle itself.
    onCheckableChanged: checkable = false

    SwitchTrack {
        anchors.centerIn: parent
        position: control.checked ? 1 : 0
        color: control.checked ? Style.success : "#aaa48f"

        Behavior on position {
            NumberAnimation {
                duration: Style.quick
                easing.type: Easing.OutQuad
            }
        }
    }
}
