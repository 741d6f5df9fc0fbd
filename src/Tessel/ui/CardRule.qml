import QtQuick

// The inner rule of a playing card, just inside the edge of the rounded card that it is put in.
Rectangle {
    anchors.fill: parent
    anchors.margins: 6
    radius: parent.radius - 6
    color: "transparent"
    border.color: Style.hairline
}
