import QtQuick

// The one gold button of a screen. It stands on a darker lip, and sinks onto it when pressed.
TextButton {
    id: button

    readonly property int sunk: down ? 2 : 0

    // Faded gold would look muddy, so a disabled button is a plain plate.
    opacity: 1
    textColor: enabled ? Style.ink : onFelt ? Style.mutedOnFelt : Style.inkMuted
    topPadding: 2 + sunk
    bottomPadding: 5 - sunk

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: button.enabled ? 3 : 0
            radius: Style.radius
            color: button.enabled ? Style.goldDeep : button.onFelt ? Style.feltPlate : Style.creamSunken
        }

        Rectangle {
            visible: button.enabled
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
