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

    Rectangle {
        anchors.centerIn: parent
        width: 52
        height: 30
        radius: 15
        color: control.checked ? Style.success : "#aaa48f"

        Rectangle {
            x: control.checked ? 25 : 3
            y: 3
            width: 24
            height: 24
            radius: 12
            color: Style.ivory

            Behavior on x {
                NumberAnimation {
                    duration: Style.quick
                    easing.type: Easing.OutQuad
                }
            }

            Icon {
                anchors.centerIn: parent
                visible: control.checked
                name: "check"
                color: Style.success
                size: 14
            }
        }
    }
}
