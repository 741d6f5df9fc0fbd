import QtQuick
import Tessel.ui

// A canasta, fanned out above the game's name, as large as fits.
Item {
    id: emblem

    // The drawing is 360 by 310 of these.
    readonly property real unit: Math.max(0.1, Math.min(width / 360, height / 310, 1.45))

    Item {
        anchors.centerIn: parent
        width: 360 * emblem.unit
        height: 310 * emblem.unit

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 208 * emblem.unit
            key: "app_name"
            color: Style.textOnFelt
            font.pixelSize: 54 * emblem.unit
            font.weight: Font.ExtraBold
            font.letterSpacing: -emblem.unit
        }
    }
}
