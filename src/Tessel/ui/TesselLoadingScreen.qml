import QtQuick
import Tessel.ui

Item {
    required property var panel

    objectName: "tesselLoadingScreen"
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Texts.get("ts_loading")

    Blocker {}

    Spinner {
        anchors.centerIn: parent
        size: Style.touchSize
    }
}
