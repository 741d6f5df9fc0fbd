import QtQuick
import QtQuick.Layouts
import Tessel.ui
import engine.qt
import "../panels"

PanelDialog {
    id: root

    readonly property var icons: panel.icons
    readonly property bool hasWeeklies: icons.length > panel.regularCount
    readonly property bool isWide: Display.width >= 700
    readonly property int columns: Math.max(1, !hasWeeklies ? icons.length : isWide ? 8 : 4)
    readonly property int tileWidth: Math.min(148, (card.width - 2 * padding - 2 * Style.gapSmall) / columns)
    readonly property int tileHeight: (tileWidth - 12) * 1.4 + 12
    readonly property real floor: Math.min(Display.safeArea.bottom, Display.height - panel.footerHeight)

    component Heading: Label {
        Layout.fillWidth: true
        leftPadding: Style.gap
        bottomPadding: Style.gapTiny
        color: Style.goldInk
        font.pixelSize: Style.captionSize
        font.weight: Font.Bold
    }

    function revealSelection() {
        const week = panel.selected - panel.regularCount;
        const row = Math.floor(week / columns);
        const top = week < 0 ? 0 : weeklies.y + (row + 0.5) * tileHeight - list.height / 2;
        list.contentY = Math.max(0, Math.min(top, list.contentHeight - list.height));
    }

    titleKey: panel.titleKey
    hasCloseButton: true
    preferredWidth: !isWide ? Style.dialogWidth : hasWeeklies ? 760 : 600
    padding: Style.gap
    card.y: Math.round(floor - Style.gapSmall - card.height) + offset.y
    // The table is the preview, so it is hardly dimmed.
    blocker.opacity: 0.2 * panel.backgroundAlpha
    onCloseClicked: panel.back()
    onTappedOutside: panel.back()

    // The list takes its size over the frames in which the panel slides in.
    onOffsetChanged: if (panel.showing) revealSelection()

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.min(contentHeight, root.tileHeight * (root.isWide ? 1.55 : 2.55) + 56)

        Heading {
            visible: root.hasWeeklies
            key: "Themes_Classic"
        }

        Grid {
            Layout.alignment: Qt.AlignHCenter
            columns: root.columns

            Repeater {
                model: root.icons.slice(0, root.panel.regularCount)
                delegate: tile
            }
        }

        Heading {
            visible: root.hasWeeklies
            topPadding: Style.gapSmall
            key: "Themes_Weekly"
        }

        Grid {
            id: weeklies

            readonly property int firstItem: root.panel.regularCount

            Layout.alignment: Qt.AlignHCenter
            visible: root.hasWeeklies
            columns: root.columns

            Repeater {
                model: root.icons.slice(weeklies.firstItem)
                delegate: tile
            }
        }
    }

    Component {
        id: tile

        ThemeItemToggle {
            id: toggle

            required property int index
            required property url modelData
            readonly property int item: index + (parent === weeklies ? weeklies.firstItem : 0)

            objectName: "themeItem" + item
            text: root.title + " " + (item + 1)
            width: root.tileWidth
            height: root.tileHeight
            artRadius: width / 13
            chosen: root.panel.selected === item
            onClicked: root.panel.choose(item)

            Picture {
                width: root.tileWidth - 2 * toggle.inset
                height: root.tileHeight - 2 * toggle.inset
                source: toggle.modelData
            }
        }
    }
}
