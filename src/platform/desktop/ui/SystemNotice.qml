import QtQuick

Item {
    id: root

    required property var panel

    Rectangle {
        objectName: "systemNotice"
        anchors.centerIn: label
        width: label.contentWidth + 40
        height: label.height + 28
        radius: 22
        color: "#f22f3036"
    }

    SystemText {
        id: label

        x: 44
        y: root.height - height - 96
        width: root.width - 2 * x
        text: root.panel.notice
        color: "#f1f0f7"
        horizontalAlignment: Text.AlignHCenter
    }
}
