import QtQuick
import QtQuick.Templates as T
import Tessel.ui

// A game's icon over its name, as the delegate of a Repeater of AppIconButtons.
T.AbstractButton {
    id: tile

    required property var modelData
    property real pictureHeight
    property real pictureScale: 1
    property real nameHeight
    property real minFontSize: 10
    property real maxFontSize: Style.captionSize
    property bool hasShadow: true

    text: modelData.name
    visible: modelData.shown
    scale: modelData.scale
    focusPolicy: Qt.NoFocus
    Accessible.name: text
    onClicked: modelData.tap()

    Item {
        x: (tile.width - width) / 2
        y: (tile.pictureHeight - height) / 2 - 1
        width: Math.max(0, Math.round(Math.min(tile.width, tile.pictureHeight) * 0.86 * tile.pictureScale))
        height: width
        scale: tile.down ? 0.94 : 1

        Shadow {
            visible: tile.hasShadow
            radius: parent.width * 0.23
            blur: 4
            strength: 0.3
        }

        Picture {
            anchors.fill: parent
            source: tile.modelData.picture
        }
    }

    Label {
        // Narrower than the tile, so that the names of tiles side by side never run into each other.
        x: Style.gapTiny
        y: tile.height - height
        width: tile.width - 2 * x
        height: tile.nameHeight
        text: tile.text
        font.pixelSize: Math.round(tile.maxFontSize)
        font.weight: Font.Medium
        minimumPixelSize: Math.round(tile.minFontSize)
        fontSizeMode: Text.HorizontalFit
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
