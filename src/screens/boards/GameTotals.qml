import QtQuick
import QtQuick.Layouts
import Tessel.ui

// Both game scores side by side, each with its way to the points that win.
RowLayout {
    id: totals

    required property var board
    property int victor: -1

    spacing: Style.gapSmall

    Repeater {
        model: [totals.board.us, totals.board.them]

        Rectangle {
            id: tile

            required property int index
            required property var modelData
            readonly property bool crowned: totals.victor === index

            Layout.fillWidth: true
            implicitHeight: 84
            radius: Style.radius
            color: Style.ivory
            border.color: crowned ? Style.gold : Style.hairline
            border.width: crowned ? 2 : 1

            Label {
                x: 12
                y: 10
                key: tile.modelData.titleKey
                color: Style.inkMuted
                font.pixelSize: Style.captionSize
                font.weight: Font.DemiBold
            }

            Icon {
                x: tile.width - width - 10
                y: 8
                visible: tile.crowned
                name: "crown"
                color: Style.goldDeep
                size: 22
            }

            Label {
                id: points

                objectName: "gameTotal" + tile.index
                x: 12
                y: 26
                // Whatever a total read from a file holds, it keeps clear of the target beside it.
                width: Math.min(implicitWidth, target.x - x - Style.gapTiny)
                text: tile.modelData.points
                font.pixelSize: 27
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                wrapMode: Text.NoWrap
            }

            Label {
                id: target

                objectName: "gameTarget" + tile.index
                anchors.right: bar.right
                anchors.baseline: points.baseline
                text: "/ " + totals.board.pointsToWin
                color: Style.inkMuted
                font.pixelSize: Style.captionSize - 1
            }

            FillBar {
                id: bar

                x: 12
                y: 64
                width: tile.width - 24
                height: 8
                color: Style.creamSunken
                fill: tile.modelData.fill
                fillColor: tile.index === 0 ? Style.gold : Style.felt
            }
        }
    }
}
