import QtQuick
import Tessel.ui
import engine.qt

Item {
    id: root

    required property var panel

    Rectangle {
        id: popup

        x: root.width - width - Style.gapSmall
        y: root.height / 4
        width: 120
        height: Style.touchSize
        radius: height / 2
        color: Style.danger

        Shadow {
            radius: popup.radius
            blur: 10
        }

        // A drag is not a click.
        MouseArea {
            objectName: "consolePopup"
            Accessible.name: "Open the log"
            anchors.fill: parent
            anchors.rightMargin: Style.touchSize
            drag.target: popup
            drag.minimumX: 0
            drag.maximumX: root.width - popup.width
            drag.minimumY: Display.safeArea.y
            drag.maximumY: root.height - popup.height
            onClicked: root.panel.openWindow()
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            name: "warning"
            color: "white"
            size: 20
        }

        Label {
            x: 42
            height: parent.height
            text: root.panel.newErrors > 99 ? "99+" : root.panel.newErrors
            color: "white"
            font.weight: Font.Bold
        }

        IconButton {
            objectName: "consolePopupClose"
            anchors.right: parent.right
            key: "close"
            iconName: "close"
            iconColor: "white"
            hasPlate: false
            onClicked: root.panel.hidePopup()
        }
    }
}
