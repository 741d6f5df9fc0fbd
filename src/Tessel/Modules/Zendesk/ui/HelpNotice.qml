import QtQuick
import QtQuick.Layouts
import Tessel.ui

// A message with one button, in the place of a page's content.
ColumnLayout {
    id: notice

    property alias iconName: icon.name
    property alias text: message.text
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

    Label {
        id: message

        Layout.fillWidth: true
        Layout.leftMargin: Style.gap
        Layout.rightMargin: Style.gap
        lineHeight: 1.2
        horizontalAlignment: Text.AlignHCenter
    }

    SecondaryButton {
        id: button

        objectName: notice.buttonName
        Layout.alignment: Qt.AlignHCenter
        onClicked: notice.clicked()
    }
}
