import QtQuick
import Tessel.ui

Item {
    id: root

    required property var panel

    objectName: "loadingPanel"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("ts_loading")

    // Not before any of it can be seen: a returning player is at the table by then, and need not wait for the pictures.
    Loader {
        anchors.fill: parent
        active: root.panel.overlayAlpha < 0.99

        sourceComponent: Felt {
            Emblem {
                id: emblem

                anchors.centerIn: parent
                anchors.verticalCenterOffset: -2 * Style.gapLarge
                width: root.width - 2 * Style.gap
                height: Math.min(width, root.height / 2)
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
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Style.feltDeep
        opacity: root.panel.overlayAlpha
    }
}
