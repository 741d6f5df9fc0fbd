import QtQuick
import QtQuick.Layouts
import Tessel.ui

DialogFrame {
    id: root

    required property var panel

    titleKey: "MessageYesNo_Title"
    // The answer depends on the cards, so they stay readable.
    blocker.opacity: 0.35
    preferredWidth: 360

    Label {
        Layout.fillWidth: true
        key: root.panel.textKey
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }

    RowLayout {
        spacing: Style.gapSmall

        SecondaryButton {
            objectName: "answerNo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "MessageYesNo_No"
            onClicked: root.panel.no()
        }

        PrimaryButton {
            objectName: "answerYes"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "MessageYesNo_Yes"
            onClicked: root.panel.yes()
        }
    }
}
