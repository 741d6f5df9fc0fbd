import QtQuick
import QtQuick.Layouts
import Tessel.ui

Item {
    id: root

    required property var panel

    opacity: panel.alpha

    // A press beside the message goes on to whatever lies there.
    MouseArea {
        anchors.fill: parent
        visible: root.panel.isRule
        onPressed: mouse => {
            root.panel.notePress();
            mouse.accepted = false;
        }
    }

    // The top bar stays free, for the button that leaves the tutorial.
    MouseArea {
        anchors.fill: parent
        anchors.topMargin: root.panel.tableTop
        visible: root.panel.isBlocking
    }

    Rectangle {
        id: card

        // The words wrap into lines of even length, and the card narrows to them; where the last line would still
        // hold one word alone, it takes company from the line above.
        readonly property real fullWidth: Math.min(root.panel.width, root.panel.room.width)
        readonly property real wordsRoom: fullWidth - 2 * content.x - badge.implicitWidth - content.columnSpacing

        objectName: root.panel.isRule ? "ruleMessage" : "tutorialMessage"
        x: Math.round(Math.min(Math.max(root.panel.room.left, root.panel.centre.x - width / 2), root.panel.room.right - width))
        y: Math.round(Math.max(root.panel.room.top, root.panel.centre.y - height / 2))
        width: fullWidth - wordsRoom + Texts.balancedWidth(words.styledText, true, words.font, wordsRoom)
        height: content.implicitHeight + 2 * content.y
        scale: root.panel.scale
        radius: Style.radius + 4
        color: Style.cream
        border.color: Style.gold
        border.width: 2
        Accessible.role: Accessible.AlertMessage
        Accessible.name: words.text

        Shadow {
            radius: card.radius
            blur: 18
            strength: 0.55
        }

        MouseArea {
            anchors.fill: parent
            visible: root.panel.isRule
            onPressed: root.panel.notePress()
            onClicked: root.panel.confirm()
        }

        GridLayout {
            id: content

            x: Style.gap
            y: root.panel.isBlocking ? Style.gap : Style.gap - Style.gapTiny
            width: card.width - 2 * x
            columns: 2
            columnSpacing: Style.gap - Style.gapTiny
            rowSpacing: Style.gap - Style.gapTiny

            Rectangle {
                id: badge

                implicitWidth: 40
                implicitHeight: 40
                radius: 20
                color: root.panel.isRule ? Style.danger : Style.felt

                Icon {
                    anchors.centerIn: parent
                    name: root.panel.isRule ? "warning" : "hint"
                    color: root.panel.isRule ? Style.ivory : Style.goldLight
                    size: 22
                }
            }

            RichLabel {
                id: words

                objectName: "messageWords"
                Layout.fillWidth: true
                richText: root.panel.text
                font.pixelSize: root.panel.fontSize
                lineHeight: 1.08
                noLoneLastWord: true
            }

            PrimaryButton {
                objectName: "confirmButton"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                implicitHeight: Style.touchSize
                visible: root.panel.isBlocking
                key: "ok"
                onClicked: root.panel.confirm()
            }
        }
    }
}
