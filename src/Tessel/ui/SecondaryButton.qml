import QtQuick

TextButton {
    id: button

    background: Rectangle {
        radius: Style.radius
        color: button.onFelt ? (button.down ? Style.feltDeep : Style.feltPlate)
                             : (button.down ? Style.creamSunken : Style.ivory)
        border.color: button.onFelt ? Style.feltLine : Qt.darker(Style.hairline, 1.12)
        border.width: 1
    }
}
