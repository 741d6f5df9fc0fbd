import QtQuick
import QtQuick.Layouts
import Tessel.ui

ColumnLayout {
    id: page

    required property var panel

    spacing: Style.gap
    onVisibleChanged: scroller.contentY = 0

    ScrollList {
        id: scroller

        Layout.fillWidth: true
        Layout.fillHeight: true
        padding: Style.gapSmall
        spacing: Style.gap

        Repeater {
            model: page.panel.article

            RichLabel {
                required property int index
                required property string modelData
                readonly property bool isTitle: index === 0

                Layout.fillWidth: true
                richText: modelData
                color: isTitle ? Style.felt : Style.ink
                font.pixelSize: isTitle ? Style.headingSize + 2 : Style.bodySize
                font.weight: isTitle ? Font.Bold : Font.Normal
                lineHeight: isTitle ? 1 : 1.25
                balanced: isTitle
                noLoneLastWord: !isTitle
            }
        }
    }

    SecondaryButton {
        objectName: "helpContact"
        Layout.fillWidth: true
        key: "ts_help_contact"
        iconName: "mail"
        onClicked: page.panel.openForm()
    }
}
