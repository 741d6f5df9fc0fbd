import QtQuick

// The one gold button of a screen. It stands on a darker lip, and sinks onto it when pressed.
TextButton {
    id: button

    readonly property int sunk: down ? 2 : 0

    textColor: Style.ink
    topPadding: 2 + sunk
    bottomPadding: 5 - sunk

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            radius: Style.radius
            color: Style.goldDeep
        }

        Rectangle {
            y: button.sunk
            width: parent.width
            height: parent.height - 3
            radius: Style.radius

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: button.down ? Style.gold : Style.goldLight
                }

                GradientStop {
                    position: 1
                    color: Style.gold
                }
            }
        }
    }
}
