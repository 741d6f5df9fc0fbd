import QtQuick
import Tessel.ui
import engine.qt

Item {
    id: root

    required property var panel

    Picture {
        objectName: "safeAreaOverlay"
        anchors.centerIn: parent
        width: Math.min(root.width, root.height)
        height: Math.max(root.width, root.height)
        rotation: Display.isLandscape ? -90 : 0
        asset: root.panel.asset
        fillMode: Image.Stretch
    }
}
