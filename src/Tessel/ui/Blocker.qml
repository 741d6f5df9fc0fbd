import QtQuick

// Dims what lies under it, and keeps every touch from it.
Rectangle {
    id: blocker

    signal tapped

    anchors.fill: parent
    color: Style.dim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onClicked: blocker.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
