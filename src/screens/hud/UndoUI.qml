import QtQuick
import Tessel.ui

Item {
    id: root

    required property var panel

    IconButton {
        id: button

        objectName: "undoButton"
        x: root.panel.area.x
        y: root.panel.area.y
        width: root.panel.area.width
        height: root.panel.area.height
        key: "Undo"
        iconName: "undo"
        iconColor: Style.goldLight
        onFelt: true
        onClicked: root.panel.press()
    }

    Label {
        anchors.horizontalCenter: button.horizontalCenter
        anchors.top: button.bottom
        width: button.width + Style.gapSmall
        text: button.text
        color: Style.textOnFelt
        font.pixelSize: Style.captionSize - 1
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
