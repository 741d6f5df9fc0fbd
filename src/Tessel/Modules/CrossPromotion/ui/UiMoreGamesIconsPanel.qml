import QtQuick
import Tessel.ui

// The strip of other games on a cream panel. Without games it takes no room.
Item {
    id: root

    required property var panel

    objectName: "moreGamesStrip"
    implicitHeight: tiles.count > 0 ? row.y + row.height : 0
    visible: tiles.count > 0
    enabled: panel.isOpen
    scale: panel.animations.contentScale

    Rectangle {
        y: Style.gapSmall
        width: parent.width
        height: 1
        color: Style.hairline
    }

    Label {
        id: heading

        y: Style.gap
        width: parent.width
        key: "TopHud_MoreGames"
        color: Style.goldInk
        font.pixelSize: Style.captionSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
    }

    Flickable {
        id: row

        readonly property size area: Qt.size(width, height)

        objectName: "moreGamesRow"
        y: heading.y + heading.height + Style.gapTiny
        width: parent.width
        height: 80
        contentWidth: Math.max(width, line.width)
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onAreaChanged: root.panel.updateView(area)

        Row {
            id: line

            x: (row.contentWidth - width) / 2

            Repeater {
                id: tiles

                model: root.panel.icons
                onCountChanged: root.panel.updateView(row.area)

                GameTile {
                    objectName: "strip:" + modelData.appId
                    width: root.panel.iconWidth
                    height: row.height
                    pictureHeight: height - root.panel.iconBottomOffset
                    nameHeight: root.panel.nameHeight
                    minFontSize: root.panel.minFontSize
                    maxFontSize: root.panel.maxFontSize
                    hasShadow: root.panel.iconsWithShadow
                }
            }
        }
    }

    // Over the row, where it sees a finger without taking it from the icons.
    Item {
        anchors.fill: parent

        PointHandler {
            onActiveChanged: root.panel.touched = active
        }
    }

    Connections {
        function onSlid(position) {
            row.contentX = position * (row.contentWidth - row.width);
        }

        target: root.panel
    }
}
