import QtQuick
import Tessel.ui
import engine.qt

Item {
    id: root

    required property var panel

    Rectangle {
        anchors.fill: report
        radius: Style.radiusSmall
        color: "#d9000000"
    }

    QaText {
        id: report

        objectName: "profiler"
        x: Display.safeArea.x + Style.gapSmall
        y: root.panel.top + Style.gapSmall
        padding: Style.gapSmall
        richText: root.panel.report
        font.pixelSize: 12
    }
}
