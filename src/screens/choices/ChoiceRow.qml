import QtQuick
import Tessel.ui

// One of several rows, of which one is `chosen`.
ListRow {
    id: row

    property bool chosen: false

    Accessible.role: Accessible.RadioButton
    Accessible.checked: chosen

    Rectangle {
        width: 24
        height: 24
        radius: 12
        color: row.chosen ? Style.success : Style.ivory
        border.color: row.chosen ? Style.success : Qt.darker(Style.hairline, 1.4)

        Icon {
            anchors.centerIn: parent
            visible: row.chosen
            name: "check"
            color: Style.ivory
            size: 15
        }
    }
}
