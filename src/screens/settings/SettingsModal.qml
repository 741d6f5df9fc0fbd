import QtQuick
import QtQuick.Layouts
import Tessel.ui

Item {
    id: root

    required property var panel
    readonly property var bar: panel.topBar

    // Shows a row in the QML file that the row names.
    component RowView: Loader {
        property var entry

        Layout.fillWidth: true
        visible: entry ? entry.visible : false
        Component.onCompleted: if (entry)
            setSource("rows/" + entry.view, {"entry": entry})
    }

    anchors.fill: parent

    Blocker {
        opacity: root.panel.blockerAlpha
        onTapped: root.panel.tapBlocker()
    }

    Item {
        id: window

        x: root.panel.area.x + root.panel.offset.x
        y: root.panel.area.y + root.panel.offset.y
        width: root.panel.area.width
        height: root.panel.area.height
        opacity: root.panel.alpha
        Accessible.role: Accessible.Dialog
        Accessible.name: heading.text

        // On a phone it also lies behind the cut-outs.
        Rectangle {
            x: root.panel.fillsScreen ? -root.panel.area.x : 0
            y: root.panel.fillsScreen ? -root.panel.area.y : 0
            width: root.panel.fillsScreen ? root.width : window.width
            height: root.panel.fillsScreen ? root.height : window.height
            radius: root.panel.fillsScreen ? 0 : Style.radiusLarge
            color: Style.cream

            MouseArea {
                anchors.fill: parent
            }
        }

        Item {
            id: topBar

            width: parent.width
            height: Style.touchSize + Style.gap

            IconButton {
                objectName: "settingsBack"
                anchors.verticalCenter: parent.verticalCenter
                x: Style.gapSmall + Style.gapTiny
                visible: root.bar.hasBack
                key: "back"
                iconName: "back"
                onClicked: root.bar.back()
            }

            Label {
                id: heading

                objectName: "settingsTitle"
                anchors.centerIn: parent
                width: parent.width - 2 * (secondary.width + Style.gapSmall)
                height: parent.height
                key: root.bar.titleKey
                font.pixelSize: Style.titleSize
                font.weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
            }

            TextButton {
                id: secondary

                objectName: "settingsSecondary"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width - Style.gapTiny
                horizontalPadding: Style.gapSmall
                visible: root.bar.hasSecondary
                key: root.bar.secondaryKey
                onClicked: root.bar.secondary()
            }

            Divider {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: topBar.height
            anchors.bottomMargin: root.panel.fillsScreen ? 0 : Style.gapLarge
            clip: true

            ScrollList {
                id: list

                objectName: "settingsList"
                anchors.fill: parent
                anchors.topMargin: -Style.gap
                padding: Style.gap

                Repeater {
                    model: root.panel.groups

                    ColumnLayout {
                        id: group

                        required property var modelData

                        spacing: 0

                        RowView {
                            entry: group.modelData.header
                        }

                        RowGroup {
                            Repeater {
                                model: group.modelData.rows

                                RowView {
                                    id: row

                                    required property int index
                                    required property var modelData

                                    entry: modelData

                                    Divider {
                                        x: 4 * Style.gap
                                        width: row.width - x
                                        visible: row.index > 0
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Blocker {
                visible: root.panel.entriesBlocked
                color: "transparent"
            }

            Repeater {
                model: root.panel.pages

                Loader {
                    required property var modelData

                    width: parent.width
                    height: parent.height
                    x: modelData.offset.x
                    y: modelData.offset.y
                    z: modelData.stackOrder
                    opacity: modelData.alpha
                    visible: modelData.contentsActive
                    Component.onCompleted: setSource("pages/" + modelData.view, {"page": modelData})
                }
            }
        }
    }

    // A window on its way out takes no more taps.
    MouseArea {
        anchors.fill: parent
        visible: !root.panel.interactable
    }

    Connections {
        target: root.panel

        function onScrollToTop() {
            list.contentY = 0;
        }
    }
}
