import QtQuick
import QtQuick.Templates as T

// A round button with an icon. Its `key` or `text` is what a screen reader says.
T.AbstractButton {
    id: button

    property string key
    property string iconName
    // Whether it lies on the table instead of on a panel.
    property bool onFelt: false
    property bool hasPlate: true
    property color iconColor: onFelt ? Style.textOnFelt : Style.ink

    text: Texts.get(key)
    implicitWidth: Style.touchSize
    implicitHeight: Style.touchSize
    opacity: enabled ? 1 : Style.disabledOpacity
    focusPolicy: Qt.NoFocus
    Accessible.name: text

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(button.width, button.height) - (button.onFelt ? Style.gapTiny : Style.gapSmall)
        height: width
        radius: width / 2
        visible: button.hasPlate || button.down
        color: button.onFelt ? (button.down ? Style.feltDeep : Style.feltPlate)
                             : (button.down ? Style.hairline : Style.creamSunken)
        border.color: Style.feltLine
        border.width: button.onFelt ? 1 : 0
    }

    Icon {
        anchors.centerIn: parent
        name: button.iconName
        color: button.iconColor
        size: Math.round(Math.min(button.width, button.height) * 0.46)
        scale: button.down ? 0.9 : 1
    }
}
