import QtQuick
import Tessel.ui

Rectangle {
    id: root

    required property var panel

    objectName: "adBlocker"
    color: panel.debugColor
    Accessible.role: Accessible.Button
    Accessible.name: Texts.get("ts_loading")

    MouseArea {
        anchors.fill: parent
        onClicked: root.panel.tap()
        onWheel: wheel => wheel.accepted = true
    }
}
