import QtQuick
import Tessel.ui

Item {
    id: root

    required property var panel

    objectName: "loadingPanel"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("ts_loading")

    Felt {}

    Emblem {
        id: emblem

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2 * Style.gapLarge
        width: parent.width - 2 * Style.gap
        height: Math.min(width, parent.height / 2)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: emblem.bottom
        anchors.topMargin: Style.gapLarge
        spacing: 12

        Repeater {
            model: root.panel.dots.length

            Rectangle {
                width: 12
                height: width
                radius: width / 2
                color: Style.gold
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Style.feltDeep
        opacity: root.panel.overlayAlpha
    }
}
