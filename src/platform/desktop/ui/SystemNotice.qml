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

    // Its lines are of even length, and a long last word takes the one before it along.
    SystemText {
        id: label

        x: 44
        y: root.height - height - 96
        width: root.width - 2 * x
        text: root.panel.withoutLoneLastWord(root.panel.notice, font, width)
        color: "#f1f0f7"
        horizontalAlignment: Text.AlignHCenter
        leftPadding: (width - root.panel.balancedWidth(text, font, width)) / 2
        rightPadding: leftPadding
    }
}
