import QtQuick
import QtQuick.Layouts
import Tessel.ui

DialogFrame {
    id: root

    required property var panel

    titleKey: "PlayerChoice_Title"
    hasCloseButton: true
    spacing: 0
    onCloseClicked: panel.close()
    onTappedOutside: panel.close()

    ChoiceRow {
        objectName: "fourPlayers"
        key: "PlayerChoice_Four"
        detail: Texts.get("PlayerChoice_Four_Detail")
        chosen: root.panel.players === 4
        onClicked: root.panel.four()
    }

    ChoiceRow {
        objectName: "twoPlayers"
        key: "PlayerChoice_Two"
        detail: Texts.get("PlayerChoice_Two_Detail")
        chosen: root.panel.players === 2
        hasDivider: false
        onClicked: root.panel.two()
    }

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Style.gap
        key: "PlayerChoice_Note"
        color: Style.inkMuted
        font.pixelSize: Style.captionSize
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }
}
