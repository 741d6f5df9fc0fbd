import QtQuick
import QtQuick.Layouts
import Tessel.ui
import "../panels"

PanelDialog {
    id: root

    titleKey: "Difficulty_Title"
    spacing: Style.gapSmall

    Repeater {
        model: ["Easy", "Medium", "Hard"]

        SecondaryButton {
            required property int index
            required property string modelData

            objectName: "difficulty" + modelData
            Layout.fillWidth: true
            key: "Difficulty_" + modelData
            onClicked: root.panel.select(index)
        }
    }

    ListRow {
        id: fourPlayers

        objectName: "fourToggle"
        key: "PlayerChoice_Four"
        hasDivider: false
        onClicked: root.panel.fourToggle = !root.panel.fourToggle

        Switch {
            objectName: "fourToggleSwitch"
            text: fourPlayers.text
            checked: root.panel.fourToggle
            onClicked: fourPlayers.clicked()
        }
    }
}
