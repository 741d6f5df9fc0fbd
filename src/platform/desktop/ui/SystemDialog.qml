import QtQuick
import QtQuick.Layouts

Item {
    id: root

    required property var panel
    readonly property var dialog: panel.dialog
    property int stars: 0

    function reset() {
        stars = 0;
        field.clear();
        field.focus = dialog.asksForText;
    }

    function answer(button) {
        panel.press(button, field.text, stars);
    }

    onDialogChanged: reset()
    Component.onCompleted: reset()

    Rectangle {
        anchors.fill: parent
        color: "#8c000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.panel.cancel()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        id: card

        objectName: "systemDialog"
        width: root.dialog.isSheet ? Math.min(root.width, 560) : Math.min(root.width - 56, 380)
        // A sheet's lower corners lie below the edge of the screen.
        height: column.height + (root.dialog.isSheet ? 56 + radius : 38)
        x: (root.width - width) / 2
        y: root.dialog.isSheet ? root.height - height + radius : (root.height - height) / 2
        radius: 28
        color: "#f3f4fa"

        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.dialog.isSheet
            y: 12
            width: 32
            height: 4
            radius: 2
            color: "#b4b7bf"
        }

        ColumnLayout {
            id: column

            x: 24
            y: root.dialog.isSheet ? 32 : 24
            width: card.width - 48
            spacing: 16

            SystemText {
                objectName: "systemTitle"
                Layout.fillWidth: true
                visible: text !== ""
                // Its lines are of even length, and where a long last word would still stand alone on the last one,
                // the word before it goes down too. It is measured in the column that it fills: its own width follows
                // its text until the layout has placed it, as when it appears after a dialog without a title.
                text: root.panel.withoutLoneLastWord(root.dialog.title, font, column.width)
                color: "#1a1c20"
                font.pixelSize: 22
                rightPadding: column.width - root.panel.balancedWidth(text, font, column.width)
            }

            Image {
                Layout.preferredWidth: 96
                Layout.preferredHeight: 96
                visible: source != ""
                source: root.dialog.picture
                sourceSize.width: 192
                sourceSize.height: 192
                fillMode: Image.PreserveAspectFit
            }

            Flickable {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, root.height / 2)
                visible: message.text !== ""
                contentHeight: message.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                SystemText {
                    id: message

                    width: column.width
                    // No paragraph of it ends on one word alone either.
                    text: root.panel.withoutLoneLastWord(root.dialog.message, font, width)
                    lineHeight: 1.2
                }
            }

            Rectangle {
                Layout.fillWidth: true
                visible: root.dialog.asksForText
                implicitHeight: 52
                radius: 6
                color: "transparent"
                border.color: "#2f5bb7"
                border.width: 2

                SystemText {
                    anchors.fill: field
                    visible: field.text === ""
                    text: root.dialog.hint
                    color: "#696c74"
                    font: field.font
                    verticalAlignment: Text.AlignVCenter
                }

                TextInput {
                    id: field

                    objectName: "systemInput"
                    Accessible.name: root.dialog.hint
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    color: "#1a1c20"
                    font.pixelSize: 16
                    verticalAlignment: TextInput.AlignVCenter
                    selectByMouse: true
                    clip: true
                    onAccepted: root.answer(root.dialog.buttons[0])
                }
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                visible: root.dialog.asksForStars

                Repeater {
                    model: 5

                    SystemText {
                        id: star

                        required property int index

                        objectName: "systemStar" + (index + 1)
                        width: 52
                        height: 48
                        text: index < root.stars ? "★" : "☆"
                        color: "#2f5bb7"
                        font.pixelSize: 34
                        horizontalAlignment: Text.AlignHCenter

                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.stars = star.index + 1
                        }
                    }
                }
            }

            Flow {
                id: buttons

                Layout.fillWidth: true
                layoutDirection: Qt.RightToLeft
                spacing: root.dialog.isSheet ? 10 : 4

                Repeater {
                    model: root.dialog.buttons

                    SystemButton {
                        required property int index
                        required property string modelData

                        width: isPill ? column.width : Math.min(implicitWidth, column.width)
                        text: modelData
                        isPill: root.dialog.isSheet
                        isFilled: isPill && index === 0
                        onClicked: root.answer(modelData)
                    }
                }
            }
        }
    }
}
