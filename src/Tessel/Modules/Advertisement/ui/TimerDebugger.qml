import QtQuick
import engine.qt
import Tessel.ui

Item {
    id: root

    required property var panel

    Rectangle {
        objectName: "TextBackground"
        y: Display.safeArea.y + Style.gap
        width: parent.width
        height: timers.height + 2 * Style.gap
        color: Qt.rgba(0, 0, 0, 0.35)

        RichLabel {
            id: timers

            objectName: "adTimers"
            x: Style.gap
            y: Style.gap
            width: parent.width - 2 * Style.gap
            richText: root.panel.text
            color: "white"
            font.pixelSize: Math.min(Style.captionSize, Display.height / 60)
        }
    }
}
