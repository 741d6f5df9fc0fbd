import QtQuick
import Tessel.ui
import engine.qt

Item {
    id: root

    required property var panel
    readonly property var plan: panel.plan
    // One pixel of the plan, in dp.
    readonly property real px: 1 / panel.pixelsPerDp

    objectName: "miniStore"
    enabled: panel.isOpened

    Blocker {
        visible: root.panel.isOpened
        onTapped: root.panel.close()
    }

    Rectangle {
        id: card

        x: Math.round((root.width - width) / 2)
        y: Math.round(Display.safeArea.y + (Display.safeArea.height - height) / 2)
        width: root.plan.area.width * root.px
        height: area.y + area.height + Style.gapSmall
        // The screen may be turned while the store is open.
        scale: root.panel.animations.contentScale * Math.min(1, (root.width - Style.gap) / Math.max(1, width))
        radius: Style.radiusLarge
        color: Style.cream
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Shadow {}

        MouseArea {
            anchors.fill: parent
        }

        CardRule {}

        Label {
            id: title

            x: Style.touchSize + Style.gap
            y: Style.gapLarge
            width: card.width - 2 * x
            key: "TopHud_MoreGames"
            font.pixelSize: Style.titleSize
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Ornament {
            id: ornament

            anchors.horizontalCenter: parent.horizontalCenter
            y: title.y + title.height + Style.gapSmall + 2
        }

        IconButton {
            objectName: "miniStoreClose"
            x: card.width - width - 12
            y: 13
            key: "close"
            iconName: "close"
            onClicked: root.panel.close()
        }

        IconButton {
            objectName: "miniStoreArrow"
            x: 12
            y: 13
            visible: root.panel.hasArrow
            rotation: root.panel.isExpanded ? 180 : 0
            key: root.panel.isExpanded ? "MoreGames_Fewer" : "TopHud_MoreGames"
            iconName: "chevron-down"
            onClicked: root.panel.pressArrow()
        }

        Flickable {
            id: area

            y: ornament.y + ornament.height + Style.gapSmall
            width: card.width
            height: root.plan.area.height * root.px * root.panel.heightFactor
            contentWidth: root.plan.isRow ? grid.width + 2 * root.plan.padding.x * root.px : width
            interactive: root.plan.isRow
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onEnabledChanged: if (enabled) contentX = 0

            Grid {
                id: grid

                x: (area.contentWidth - width) / 2
                y: root.plan.padding.y * root.px
                columns: root.plan.columns
                columnSpacing: root.plan.spacing.width * root.px
                rowSpacing: root.plan.spacing.height * root.px

                Repeater {
                    id: tiles

                    model: root.panel.icons

                    GameTile {
                        objectName: "store:" + modelData.appId
                        width: root.plan.cell.width * root.px
                        height: root.plan.cell.height * root.px
                        pictureHeight: root.plan.iconHeight * root.px
                        pictureScale: root.plan.iconScale
                        nameHeight: root.plan.nameHeight * root.px
                        maxFontSize: Math.max(minFontSize, Math.min(Style.bodySize, nameHeight * 0.55))
                    }
                }
            }
        }

        Label {
            anchors.fill: area
            anchors.margins: Style.gapLarge
            visible: tiles.count === 0
            key: "MoreGames_Empty"
            color: Style.inkMuted
            horizontalAlignment: Text.AlignHCenter
        }

        // A tap here reaches the blocker. Its plate keeps it legible where it lies over the cards.
        Label {
            objectName: "miniStoreTapToClose"
            y: card.height
            width: root.plan.tapToClose.width * root.px
            height: root.plan.tapToClose.height * root.px
            visible: root.panel.isOpened
            key: "MoreGames_TapToClose"
            color: Style.textOnFelt
            horizontalAlignment: Text.AlignHCenter

            Rectangle {
                z: -1
                anchors.centerIn: parent
                width: parent.contentWidth + 2 * Style.gap
                height: parent.contentHeight + Style.gapSmall
                radius: height / 2
                color: Style.feltPlate
            }
        }
    }
}
