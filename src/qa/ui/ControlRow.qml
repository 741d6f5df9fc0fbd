import QtQuick
import QtQuick.Layouts
import Tessel.ui

// One control of a QA page, drawn by the template of its kind.
Rectangle {
    id: root

    required property var control
    readonly property var look: control.look
    readonly property var templates: ({
            "text": textRow,
            "longText": textRow,
            "state": textRow,
            "toggle": textRow,
            "button": buttonRow,
            "dropdown": dropdownRow
        })

    implicitHeight: loader.implicitHeight
    radius: Style.radiusSmall

    Loader {
        id: loader

        width: root.width
        sourceComponent: root.templates[root.look.kind]
    }

    Component {
        id: textRow

        Item {
            implicitHeight: Math.max(grid.height + (toggle.visible ? 0 : 20), 40)

            GridLayout {
                id: grid

                anchors.verticalCenter: parent.verticalCenter
                x: 12
                width: root.width - 2 * x
                columns: root.look.kind === "longText" ? 1 : 2
                columnSpacing: 12

                QaText {
                    Layout.fillWidth: true
                    visible: richText !== ""
                    richText: root.look.label
                    font.weight: Font.Medium
                }

                QaText {
                    Layout.fillWidth: true
                    visible: richText !== ""
                    richText: root.look.value ?? ""
                    font.pixelSize: grid.columns === 1 ? Style.captionSize : 14
                    horizontalAlignment: grid.columns === 1 ? Text.AlignLeft : Text.AlignRight
                }

                Rectangle {
                    visible: root.look.kind === "state"
                    implicitWidth: 18
                    implicitHeight: 18
                    radius: 9
                    color: root.look.color ?? "transparent"
                }

                Switch {
                    id: toggle

                    objectName: "qa:" + text
                    visible: root.look.kind === "toggle"
                    text: root.look.name
                    checked: root.look.isOn ?? false
                    onClicked: root.control.click()
                }
            }
        }
    }

    Component {
        id: buttonRow

        QaButton {
            objectName: "qa:" + text
            text: root.look.name
            isChosen: root.look.isChosen ?? false
            onPressedChanged: root.control.hold(pressed)
            onClicked: root.control.click()
        }
    }

    Component {
        id: dropdownRow

        ColumnLayout {
            id: dropdown

            property bool isOpen: false

            spacing: 0

            QaButton {
                objectName: "qaDropdown"
                Layout.fillWidth: true
                text: root.look.options[root.look.selected] ?? ""
                iconName: "chevron-down"
                onClicked: dropdown.isOpen = !dropdown.isOpen
            }

            Repeater {
                model: root.look.options.length

                QaButton {
                    required property int index

                    objectName: "qaOption:" + text
                    Layout.fillWidth: true
                    visible: dropdown.isOpen
                    text: root.look.options[index]
                    fill: "transparent"
                    textColor: index === root.look.selected ? Style.gold : Style.textOnFelt
                    onClicked: {
                        dropdown.isOpen = false;
                        root.control.select(index);
                    }
                }
            }
        }
    }
}
