import QtQuick
import QtQuick.Layouts
import Tessel.ui

DialogFrame {
    id: root

    required property var panel

    title: panel.title
    hasCloseButton: panel.hasCloseButton
    preferredWidth: Math.min(panel.area.width, Style.dialogWidth)
    offset: Qt.point(panel.offset.x, panel.offset.y + panel.area.y + (panel.area.height - height) / 2)
    card.opacity: panel.alpha
    blocker.opacity: panel.blockerAlpha
    onCloseClicked: panel.close()
    onTappedOutside: panel.tapBlocker()

    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 96
        Layout.preferredHeight: 96
        visible: String(source) !== ""
        source: root.panel.image
    }

    Label {
        Layout.fillWidth: true
        text: root.panel.body
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }

    RowLayout {
        visible: root.panel.buttons.length > 0
        spacing: Style.gapSmall

        Repeater {
            model: root.panel.buttons

            Loader {
                id: slot

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredWidth: 1
                sourceComponent: modelData.agrees ? agreeing : declining

                Component {
                    id: agreeing

                    PrimaryButton {
                        objectName: slot.modelData.objectName
                        key: slot.modelData.key
                        onClicked: slot.modelData.click()
                    }
                }

                Component {
                    id: declining

                    SecondaryButton {
                        objectName: slot.modelData.objectName
                        key: slot.modelData.key
                        onClicked: slot.modelData.click()
                    }
                }
            }
        }
    }
}
