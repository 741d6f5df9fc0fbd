import QtQuick
import QtQuick.Layouts
import Tessel.ui

ColumnLayout {
    id: page

    required property var panel
    readonly property var content: panel.startPage

    spacing: Style.gap

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Spinner {
            objectName: "helpLoading"
            anchors.centerIn: parent
            visible: page.content.IsLoading
            color: Style.goldDeep
        }

        HelpNotice {
            anchors.centerIn: parent
            width: parent.width
            visible: page.content.ShowsError
            iconName: "warning"
            text: Texts.get("ts_help_load_failed")
            buttonName: "helpRetry"
            buttonKey: "ts_help_retry"
            onClicked: page.panel.reload()
        }

        ScrollList {
            anchors.fill: parent
            visible: page.content.Lists.length > 0
            spacing: Style.gap - Style.gapTiny

            Repeater {
                model: page.content.Lists

                ColumnLayout {
                    id: list

                    required property int index
                    required property var modelData

                    spacing: Style.gapTiny + 2

                    Label {
                        Layout.fillWidth: true
                        Layout.leftMargin: Style.gapTiny
                        Layout.topMargin: list.index > 0 ? Style.gapSmall : 0
                        visible: text !== ""
                        text: list.modelData.Header
                        font.pixelSize: Style.headingSize
                        font.weight: Font.Bold
                    }

                    HelpCaption {
                        text: list.modelData.Name
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: rows.implicitHeight
                        radius: Style.radius
                        color: Style.ivory
                        border.color: Style.hairline

                        ColumnLayout {
                            id: rows

                            width: parent.width
                            spacing: 0

                            Repeater {
                                model: list.modelData.Articles

                                ListRow {
                                    required property int index
                                    required property var modelData

                                    objectName: "helpArticle" + modelData.Id
                                    text: modelData.Title
                                    hasChevron: true
                                    hasDivider: index < list.modelData.Articles.length - 1
                                    onClicked: page.panel.openArticle(list.index, index)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    PrimaryButton {
        objectName: "helpContact"
        Layout.fillWidth: true
        key: "ts_help_contact"
        iconName: "mail"
        onClicked: page.panel.openForm()
    }
}
