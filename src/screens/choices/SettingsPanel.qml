import QtQuick
import QtQuick.Layouts
import Tessel.ui
import "../panels"

PanelDialog {
    id: root

    component Heading: Label {
        Layout.fillWidth: true
        leftPadding: Style.gap
        bottomPadding: Style.gapTiny
        color: Style.goldInk
        font.pixelSize: Style.captionSize
        font.weight: Font.Bold
    }

    titleKey: "Layout_Title"
    hasCloseButton: true
    padding: Style.gap
    spacing: Style.gapSmall
    onCloseClicked: panel.back()
    onTappedOutside: panel.back()

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Heading {
            key: "Layout_Hand"
        }

        Repeater {
            model: root.panel.handLayouts

            ChoiceRow {
                required property int index
                required property string modelData

                objectName: "hand" + modelData
                implicitHeight: Style.touchSize
                key: "Layout_Hand_" + modelData
                chosen: root.panel.handLayout === index
                onClicked: root.panel.chooseHand(index)
            }
        }

        Heading {
            topPadding: Style.gap
            key: "Layout_Melds"
        }

        Repeater {
            model: root.panel.meldLayouts

            ChoiceRow {
                required property int index
                required property string modelData

                objectName: "melds" + modelData
                implicitHeight: Style.touchSize
                key: "Layout_Melds_" + modelData
                chosen: root.panel.meldLayout === index
                onClicked: root.panel.chooseMelds(index)
            }
        }
    }

    // Apply and its note keep their room while they are hidden, so that the rows do not jump from under the finger, and
    // Back stays below them where it always is: leaving without applying is the same one tap before and after a choice.
    Item {
        Layout.fillWidth: true
        implicitHeight: note.height + Style.gapSmall + Style.buttonHeight

        Item {
            id: restart

            anchors.fill: parent
            visible: root.panel.restartRequired

            Label {
                id: note

                objectName: "restartRequired"
                width: parent.width
                key: "Layout_RestartNote"
                color: Style.danger
                font.pixelSize: Style.captionSize
                horizontalAlignment: Text.AlignHCenter
                balanced: true
            }

            PrimaryButton {
                objectName: "applyChanges"
                anchors.bottom: parent.bottom
                width: parent.width
                key: "Layout_Apply"
                onClicked: root.panel.apply()
            }
        }
    }

    SecondaryButton {
        objectName: "layoutBack"
        Layout.fillWidth: true
        key: "back"
        onClicked: root.panel.back()
    }
}
