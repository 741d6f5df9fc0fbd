import QtQuick
import QtQuick.Layouts
import Tessel.ui

// Only developers see this, so it is not translated.
DialogFrame {
    id: root

    required property var panel

    title: "Allow tracking?"

    Label {
        Layout.fillWidth: true
        text: "This stands in for the prompt that iOS shows before an app may track its user."
        horizontalAlignment: Text.AlignHCenter
    }

    PrimaryButton {
        Layout.fillWidth: true
        objectName: "attAllow"
        text: "Allow"
        onClicked: root.panel.allow()
    }

    SecondaryButton {
        Layout.fillWidth: true
        objectName: "attDeny"
        text: "Ask not to track"
        onClicked: root.panel.deny()
    }
}
