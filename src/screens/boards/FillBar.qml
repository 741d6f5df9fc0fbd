import QtQuick

// A bar that is filled from the left, by a share from 0 to 1.
Rectangle {
    id: bar

    property real fill: 0
    property color fillColor

    implicitHeight: 6
    radius: height / 2

    Rectangle {
        width: Math.max(bar.height, bar.width * bar.fill)
        height: bar.height
        radius: bar.radius
        visible: bar.fill > 0
        color: bar.fillColor
    }
}
