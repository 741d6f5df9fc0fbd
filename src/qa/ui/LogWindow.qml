import QtQuick
import QtQuick.Layouts
import Tessel.ui

QaWindow {
    id: root

    required property var panel

    title: "Log"
    leadingName: "consoleClear"
    leadingText: "Clear"
    leadingIcon: "trash"
    closeName: "consoleClose"
    onLeadingClicked: panel.clear()
    onCloseClicked: panel.closeWindow()

    ListView {
        id: list

        property bool followsEnd: true

        anchors.fill: parent
        model: root.panel
        currentIndex: -1
        highlightFollowsCurrentItem: false
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onMovementEnded: followsEnd = atYEnd
        onCountChanged: keepUp.restart()

        // New rows have no place until the list has laid them out.
        Timer {
            id: keepUp

            interval: 1
            onTriggered: {
                if (list.followsEnd && !list.moving && list.currentIndex < 0)
                    list.positionViewAtEnd();
            }
        }

        delegate: Rectangle {
            id: row

            required property int index
            required property var line
            readonly property bool isExpanded: list.currentIndex === index

            width: list.width
            height: Math.max(Style.touchSize, column.height + Style.gap)
            color: index % 2 === 1 || isExpanded ? root.rowColor : "transparent"

            MouseArea {
                objectName: "consoleLine"
                Accessible.name: row.line.message
                anchors.fill: parent
                onClicked: list.currentIndex = row.isExpanded ? -1 : row.index
            }

            Rectangle {
                width: 4
                height: parent.height
                color: row.line.isError ? "#ff7862" : row.line.isWarning ? Style.gold : "transparent"
            }

            ColumnLayout {
                id: column

                anchors.verticalCenter: parent.verticalCenter
                x: Style.gap
                width: row.width - 2 * x
                spacing: Style.gapSmall

                QaText {
                    Layout.fillWidth: true
                    richText: row.line.message
                    maximumLineCount: row.isExpanded ? 1000 : 2
                    elide: Text.ElideRight
                    font.pixelSize: Style.captionSize
                }

                RowLayout {
                    visible: row.isExpanded

                    QaButton {
                        objectName: "consoleSuppress"
                        Layout.fillWidth: true
                        text: row.line.isSuppressed ? "Disclose Popup" : "Suppress Popup"
                        onClicked: root.panel.toggleSuppressed(row.index)
                    }

                    QaButton {
                        objectName: "consoleEmail"
                        Layout.fillWidth: true
                        text: "Email"
                        iconName: "mail"
                        onClicked: root.panel.email(row.index)
                    }
                }

                Label {
                    Layout.fillWidth: true
                    visible: row.isExpanded
                    text: row.isExpanded ? row.line.details : ""
                    color: "#9aa7a1"
                    font.pixelSize: 11
                }
            }
        }
    }
}
