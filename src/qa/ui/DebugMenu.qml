import QtQuick
import QtQuick.Layouts
import Tessel.ui

QaWindow {
    id: root

    required property var panel

    title: panel.title
    leadingName: "qaTabs"
    leadingText: "Pages"
    leadingIcon: "menu"
    closeName: "qaClose"
    onLeadingClicked: panel.switchTabs()
    onCloseClicked: panel.close()
    onTitleChanged: page.contentY = 0

    ScrollList {
        id: page

        anchors.fill: parent
        anchors.bottomMargin: placeholder.visible ? placeholder.height + Style.gap : 0
        visible: !root.panel.areTabsShown
        padding: 12
        spacing: 6
        barColor: "white"

        Repeater {
            model: root.panel.rows

            RowLayout {
                id: row

                required property var modelData

                spacing: 6

                Repeater {
                    model: row.modelData

                    ControlRow {
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        control: modelData
                        color: root.rowColor
                    }
                }
            }
        }
    }

    Rectangle {
        id: placeholder

        objectName: "MrecPlaceholder"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Style.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.panel.isMrecPlaceholderShown && page.visible
        width: 300
        height: 250
        color: root.rowColor
        border.color: Style.feltLine
    }

    ScrollList {
        anchors.fill: parent
        visible: root.panel.areTabsShown
        padding: 12
        barColor: "white"

        GridLayout {
            columns: page.width > 600 ? 4 : 2
            columnSpacing: 6
            rowSpacing: 6

            Repeater {
                model: root.panel.tabs

                QaButton {
                    required property var modelData

                    objectName: "qaTab:" + text
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: modelData.text
                    fill: modelData.isSelected ? Style.gold : modelData.color ?? "#2c3a35"
                    onFelt: !modelData.isSelected && !modelData.color
                    onClicked: root.panel.selectTab(modelData.index)
                }
            }
        }
    }
}
