import QtQuick

// The track and thumb of an on-off switch. `position` runs from 0, off, to 1, on; the owner gives the track's colour.
Rectangle {
    id: track

    property real position

    width: 52
    height: 30
    radius: 15

    Rectangle {
        x: 3 + 22 * track.position
        y: 3
        width: 24
        height: 24
        radius: 12
        color: Style.ivory

        Icon {
            anchors.centerIn: parent
            opacity: track.position
            name: "check"
            color: Style.success
            size: 14
        }
    }
}
