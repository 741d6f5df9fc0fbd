import QtQuick
import Tessel.ui

// Draws a ZtToggleSwitch. The row around it takes the taps.
Rectangle {
    id: track

    required property var toggle

    width: 52
    height: 30
    radius: 15
    color: toggle.trackColor

    Rectangle {
        x: 3 + 22 * track.toggle.thumb
        y: 3
        width: 24
        height: 24
        radius: 12
        color: Style.ivory

        Icon {
            anchors.centerIn: parent
            opacity: track.toggle.thumb
            name: "check"
            color: Style.success
            size: 14
        }
    }
}
