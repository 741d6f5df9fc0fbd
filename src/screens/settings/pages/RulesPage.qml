import QtQuick
import QtQuick.Layouts
import Tessel.ui

SubPage {
    id: root

    objectName: "rulesPage"

    Repeater {
        model: root.page.displayer.blocks

        Rectangle {
            id: block

            required property int index
            required property var modelData
            readonly property bool isTableRow: modelData.value !== ""

            Layout.fillWidth: true
            Layout.topMargin: modelData.isHeading && index > 0 ? Style.gap : 0
            implicitHeight: line.implicitHeight + Style.gapSmall + (isTableRow ? Style.gapTiny : 0)
            color: !isTableRow ? "transparent" : index % 2 ? Style.creamSunken : Style.ivory

            RowLayout {
                id: line

                anchors.verticalCenter: parent.verticalCenter
                x: Style.gapSmall
                width: block.width - 2 * x

                RichLabel {
                    Layout.fillWidth: true
                    richText: block.modelData.text
                    color: block.modelData.isHeading ? Style.felt : Style.ink
                    font.pixelSize: block.modelData.size
                    font.weight: block.modelData.isHeading ? Font.Bold : Font.Normal
                    noLoneLastWord: true
                    onLinkActivated: link => root.page.links.open(link)
                }

                Label {
                    visible: block.isTableRow
                    text: block.modelData.value
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
