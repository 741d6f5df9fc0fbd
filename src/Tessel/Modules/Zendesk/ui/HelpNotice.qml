import QtQuick
import QtQuick.Layouts
import Tessel.ui

// A message with one button, in the place of a page's content.
ColumnLayout {
    id: notice

    property alias iconName: icon.name
    property string text
    property alias buttonKey: button.key
    property string buttonName

    signal clicked

    spacing: Style.gap

    Icon {
        id: icon

        Layout.alignment: Qt.AlignHCenter
        color: Style.goldDeep
        size: Style.touchSize
    }

    // Its lines are of even length, and a long last word, such as the address to write to, takes the one before it
    // along.
    Label {
        id: message

        Layout.fillWidth: true
        Layout.leftMargin: Style.gap
        Layout.rightMargin: Style.gap
        text: Texts.withoutLoneLastWord(notice.text, false, font, width)
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }

    SecondaryButton {
        id: button

        objectName: notice.buttonName
        Layout.alignment: Qt.AlignHCenter
        onClicked: notice.clicked()
    }
}
