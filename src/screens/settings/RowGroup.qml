import QtQuick
import QtQuick.Layouts
import Tessel.ui

// An ivory card around rows that belong together.
Rectangle {
    default property alias rows: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight
    radius: Style.radius
    color: Style.ivory
    border.color: Style.hairline

    data: ColumnLayout {
        id: column

        width: parent.width
        spacing: 0
    }
}
