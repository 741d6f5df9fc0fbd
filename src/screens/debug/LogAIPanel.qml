import QtQuick
import QtQuick.Layouts
import Tessel.ui

// For testers only, so its texts are not translated.
DialogFrame {
    id: root

    required property var panel

    title: "AI log, round " + panel.roundNumber
    hasCloseButton: true
    preferredWidth: 720
    padding: Style.gap
    onCloseClicked: panel.quit()

    // The log's colours are made for a dark ground.
    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 640
        radius: Style.radiusSmall
        color: Style.feltDeep

        ListView {
            objectName: "aiLogLines"
            anchors.fill: parent
            anchors.margins: Style.gapSmall
            clip: true
            model: root.panel.lines

            delegate: RichLabel {
                required property string modelData

                width: ListView.view.width
                richText: modelData
                color: Style.textOnFelt
                font.pixelSize: Style.captionSize
            }
        }
    }

    RowLayout {
        spacing: Style.gapSmall

        SecondaryButton {
            objectName: "aiLogToggleRound"
            Layout.fillWidth: true
            text: root.panel.toggleCaption
            onClicked: root.panel.toggleRound()
        }

        PrimaryButton {
            objectName: "aiLogSave"
            Layout.fillWidth: true
            text: "Save Logs"
            onClicked: root.panel.saveLogs()
        }
    }
}
