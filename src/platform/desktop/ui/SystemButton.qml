import QtQuick
import QtQuick.Templates as T

// Bare text in an alert; in a sheet, a filled or outlined pill.
T.AbstractButton {
    id: button

    property bool isPill: false
    property bool isFilled: false

    objectName: "system:" + text
    Accessible.name: text
    focusPolicy: Qt.NoFocus
    implicitWidth: Math.max(64, implicitContentWidth + 2 * horizontalPadding)
    implicitHeight: Math.max(48, implicitContentHeight + 16)
    horizontalPadding: 14

    background: Rectangle {
        radius: 24
        color: button.isFilled ? (button.down ? "#24478f" : "#2f5bb7") : button.down ? "#222f5bb7" : "transparent"
        border.color: "#8e9199"
        border.width: button.isPill && !button.isFilled ? 1 : 0
    }

    contentItem: SystemText {
        text: button.text
        color: button.isFilled ? "white" : "#2f5bb7"
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
