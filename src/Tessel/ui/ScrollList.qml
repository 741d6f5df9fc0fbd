import QtQuick
import QtQuick.Layouts

// Its children in a ColumnLayout that scrolls by drag and by wheel when they do not fit.
Flickable {
    id: list

    property alias spacing: column.spacing
    property real padding: 0
    property color barColor: Style.inkMuted
    default property alias rows: column.data

    implicitHeight: contentHeight
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height + 0.5
    clip: true

    flickableData: [
        ColumnLayout {
            id: column

            x: list.padding
            y: list.padding
            width: list.width - 2 * list.padding
            spacing: 0
        },
        Rectangle {
            x: list.width - width - 2
            y: list.contentY + list.visibleArea.yPosition * list.height + Style.gapTiny
            width: 3
            height: Math.max(Style.gapSmall, list.visibleArea.heightRatio * list.height - Style.gapSmall)
            radius: 1.5
            visible: list.interactive
            color: list.barColor
            opacity: list.moving ? 0.7 : 0.3
        }
    ]
}
