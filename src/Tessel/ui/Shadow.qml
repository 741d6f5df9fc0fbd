import QtQuick

// The soft shadow of its parent, a rounded rectangle. It is built of faint layers, since no shader may be used.
Item {
    id: shadow

    property real radius: Style.radiusLarge
    property real blur: 24
    property real drop: blur / 3
    property real strength: 0.4
    readonly property int layers: Math.min(12, Math.ceil(blur))

    anchors.fill: parent
    z: -1

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index
            readonly property real reach: shadow.blur * (Math.pow((index + 1) / shadow.layers, 1.6) - 0.2)

            x: -reach
            y: shadow.drop - reach
            width: shadow.width + 2 * reach
            height: shadow.height + 2 * reach
            radius: shadow.radius + reach
            color: Qt.rgba(0, 0.04, 0.02, shadow.strength / shadow.layers * (1.5 - index / shadow.layers))
        }
    }
}
