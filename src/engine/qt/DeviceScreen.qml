import QtQuick
import engine.qt

// The parent of every view, with the cut-outs and the debugging overlay above them all.
Item {
    id: screen

    readonly property QtObject display: Display
    property var cutouts: []
    property var overlayBoxes: []

    width: Display.width
    height: Display.height
    transformOrigin: Item.TopLeft
    clip: true

    Repeater {
        model: screen.cutouts

        Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            z: 1e12
            width: modelData.width
            height: modelData.height
            radius: Math.min(width, height) / 2
            color: "black"
        }
    }

    Repeater {
        model: screen.overlayBoxes

        Rectangle {
            required property var modelData

            x: modelData.area.x
            y: modelData.area.y
            z: 1e12
            width: modelData.area.width
            height: modelData.area.height
            color: modelData.color
        }
    }
}
