import QtQuick
import QtQuick.Layouts
import Tessel.ui
import ".."

SubPage {
    id: root

    objectName: "statisticsPage"
    spacing: Style.gapLarge

    Repeater {
        model: root.page.groups

        ColumnLayout {
            id: group

            required property var modelData

            spacing: Style.gapSmall

            Label {
                Layout.leftMargin: Style.gap
                key: group.modelData.key
                color: Style.felt
                font.pixelSize: Style.headingSize
                font.weight: Font.Bold
            }

            RowGroup {
                Repeater {
                    model: group.modelData.rows

                    ListRow {
                        id: row

                        required property int index
                        required property var modelData

                        key: modelData.key
                        hasDivider: index < group.modelData.rows.length - 1
                        down: false

                        Label {
                            objectName: row.key
                            text: row.modelData.value
                            font.pixelSize: Style.headingSize
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
