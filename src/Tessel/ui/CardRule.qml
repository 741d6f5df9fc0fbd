import QtQuick

// The inner rule of a playing card, just inside the edge of the rounded card that it is put in.
Rectangle {
    // The corner radius of that card.
    property real cardRadius: Style.radiusLarge

    anchors.fill: parent
    anchors.margins: 6
    radius: cardRadius - 6
    color: "transparent"
    border.color: Style.hairline
}
