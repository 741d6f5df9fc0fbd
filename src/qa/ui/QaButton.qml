import QtQuick
import Tessel.ui

TextButton {
    id: button

    property bool isChosen: false
    property color fill: isChosen ? Style.success : "#2c3a35"

    implicitHeight: Style.touchSize
    horizontalPadding: Style.gapSmall + Style.gapTiny
    onFelt: true
    textSize: 14

    background: Rectangle {
        radius: Style.radiusSmall
        color: button.down ? Qt.darker(button.fill, 1.3) : button.fill
    }
}
