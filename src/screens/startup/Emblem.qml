import QtQuick
import Tessel.ui
import engine.qt

// A canasta, fanned out above the game's name, as large as fits.
Item {
    id: emblem

    readonly property var cards: ["spades-K", "hearts-K", "clubs-K", "diamonds-K", "spades-2", "hearts-K", "joker"]
    // The drawing is 360 by 310 of these.
    readonly property real unit: Math.max(0.1, Math.min(width / 360, height / 310, 1.45))

    Item {
        anchors.centerIn: parent
        width: 360 * emblem.unit
        height: 310 * emblem.unit

        Repeater {
            model: emblem.cards

            Item {
                id: card

                required property int index
                required property string modelData

                anchors.horizontalCenter: parent.horizontalCenter
                z: index
                width: 132 * emblem.unit
                height: 176 * emblem.unit
                // Turned as one picture with its shadow's clear margin, or the software renderer leaves its edges jagged.
                layer.enabled: true
                layer.smooth: true
                layer.textureSize.width: Math.ceil(width * Display.pixelRatio)
                layer.textureSize.height: Math.ceil(height * Display.pixelRatio)

                transform: Rotation {
                    origin.x: card.width / 2
                    origin.y: card.height * 1.42
                    angle: (card.index - (emblem.cards.length - 1) / 2) * 9.5
                }

                Picture {
                    anchors.fill: parent
                    asset: "table/card-shadow.svg"
                }

                Picture {
                    anchors.fill: parent
                    anchors.margins: 11 * emblem.unit
                    asset: `themes/faces/${card.modelData}.svg`
                }
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 208 * emblem.unit
            key: "app_name"
            color: Style.textOnFelt
            font.pixelSize: 54 * emblem.unit
            font.weight: Font.ExtraBold
            font.letterSpacing: -emblem.unit
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 260 * emblem.unit
            height: width / 10
            asset: "table/ornament.svg"
        }
    }
}
