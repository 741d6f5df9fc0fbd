import QtQuick
import QtQuick.Layouts
import Tessel.ui
import engine.qt

Item {
    id: root

    required property var panel

    Blocker {
        opacity: 1 - root.panel.offset.y / root.height
    }

    Rectangle {
        id: card

        objectName: "newGamePanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.panel.offset.y + (root.panel.hasAd ? root.panel.adFrame.bottom + 6 - root.panel.topHeight
                                                   : Math.round((root.height - height) / 2))
        width: Math.min(root.panel.width, Display.safeArea.width - 2 * Style.gap)
        height: answers.y + answers.height + answers.x
        radius: Style.radiusLarge
        color: Style.cream
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        Shadow {}

        CardRule {}

        Label {
            id: title

            x: Style.gap
            y: root.panel.hasAd ? Style.gapSmall : Style.gap
            width: card.width - 2 * x
            height: 50
            key: "NewGame_Title"
            font.pixelSize: Style.titleSize
            font.weight: Font.Bold
            fontSizeMode: Text.Fit
            horizontalAlignment: Text.AlignHCenter
        }

        Ornament {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: title.bottom
        }

        ColumnLayout {
            id: answers

            x: root.panel.hasAd ? Style.gap : Style.gapLarge
            y: root.panel.topHeight + Style.gapSmall
            width: card.width - 2 * x
            spacing: Style.gapSmall

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Style.gapSmall
                key: "NewGame_Question"
                color: Style.inkMuted
                lineHeight: 1.1
                horizontalAlignment: Text.AlignHCenter
                balanced: true
            }

            PrimaryButton {
                objectName: "newGameYes"
                Layout.fillWidth: true
                key: "NewGame_Yes"
                onClicked: root.panel.yes()
            }

            SecondaryButton {
                objectName: "newGameNo"
                Layout.fillWidth: true
                key: "NewGame_No"
                onClicked: root.panel.no()
            }
        }
    }

    Rectangle {
        objectName: "adFrame"
        x: root.panel.adFrame.x
        y: root.panel.adFrame.y + root.panel.offset.y
        width: root.panel.adFrame.width
        height: root.panel.adFrame.height
        visible: root.panel.hasAd
        color: Style.creamSunken
    }

    MouseArea {
        anchors.fill: parent
        visible: !root.panel.interactable
    }
}
