import QtQuick
import Tessel.ui
import engine.qt

// A dark screen with a title bar, clear of the cut-outs. It is dark because the QA palette is made for that.
Item {
    id: root

    property string title
    property alias leadingName: leading.objectName
    property alias leadingText: leading.text
    property alias leadingIcon: leading.iconName
    property alias closeName: closeButton.objectName
    readonly property color rowColor: "#19221e"
    default property alias content: body.data

    signal leadingClicked
    signal closeClicked

    data: [
        Blocker {
            color: "#101614"
        },
        Rectangle {
            id: bar

            width: root.width
            height: Display.safeArea.y + Style.rowHeight
            color: "#1f2a26"

            IconButton {
                id: leading

                x: Display.safeArea.x + Style.gapTiny
                y: Display.safeArea.y + Style.gapTiny
                onFelt: true
                hasPlate: false
                onClicked: root.leadingClicked()
            }

            QaText {
                anchors.left: leading.right
                anchors.right: closeButton.left
                anchors.verticalCenter: leading.verticalCenter
                richText: root.title
                lineHeight: 1
                font.pixelSize: Style.headingSize
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
            }

            IconButton {
                id: closeButton

                x: Display.safeArea.right - width - Style.gapTiny
                y: leading.y
                key: "close"
                iconName: "close"
                onFelt: true
                hasPlate: false
                onClicked: root.closeClicked()
            }
        },
        Item {
            id: body

            anchors.horizontalCenter: parent.horizontalCenter
            y: bar.height
            width: Math.min(Display.safeArea.width, 860)
            height: Display.safeArea.bottom - y
        }
    ]
}
