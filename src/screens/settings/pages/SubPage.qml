import QtQuick
import Tessel.ui

// The root of a page of the settings window. Its children scroll in a column.
Rectangle {
    id: root

    required property var page
    property alias spacing: list.spacing
    default property alias rows: list.rows

    color: Style.cream

    data: [
        ScrollList {
            id: list

            objectName: "settingsPage"
            anchors.fill: parent
            padding: Style.gap
        },
        Connections {
            target: root.page

            function onScrollToTop() {
                list.contentY = 0;
            }
        }
    ]
}
