import QtQuick
import QtQuick.Layouts
import Tessel.ui

Item {
    id: root

    required property var panel
    readonly property var alert: panel.alert

    Blocker {
        objectName: "ZtLibGUIDialogBackground"
        color: Qt.rgba(0, 0, 0, 0.25)
    }

    Rectangle {
        anchors.fill: column
        anchors.margins: -Style.gap
        color: root.panel.skin.window
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: root.width * 0.75
        spacing: Style.gap

        Repeater {
            model: [root.alert.title, root.alert.message]

            Label {
                required property int index
                required property string modelData

                Layout.fillWidth: true
                visible: text !== ""
                text: modelData
                color: root.panel.skin.text
                font.pixelSize: root.alert.fontSize
                font.bold: index === 0
            }
        }

        GridLayout {
            columns: root.alert.columns

            Repeater {
                model: root.alert.buttons

                TextButton {
                    required property var modelData

                    objectName: "editorDialog:" + text
                    Layout.fillWidth: true
                    text: modelData.label
                    textColor: root.panel.skin.text
                    textSize: root.alert.fontSize
                    onClicked: root.panel.press(modelData.index)

                    background: Rectangle {
                        color: root.panel.skin.button
                    }
                }
            }
        }
    }
}
