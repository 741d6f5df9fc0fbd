import QtQuick
import QtQuick.Layouts
import Tessel.ui

BoardFrame {
    id: root

    objectName: "gameBoard"
    isGrand: true
    caption: Texts.get("GameScoreBoard_Caption")
    nextKey: "TopHud_NewGame"

    GameTotals {
        Layout.topMargin: Style.gapTiny
        board: root.panel
        victor: root.panel.victor
    }

    ScoreLine {
        Layout.topMargin: Style.gapSmall
        isHeading: true
        us: Texts.get(root.panel.us.titleKey)
        them: Texts.get(root.panel.them.titleKey)
    }

    ScrollList {
        Layout.fillWidth: true
        Layout.preferredHeight: root.panel.viewHeight
        contentHeight: root.panel.rowsHeight

        Repeater {
            model: root.panel.rounds

            ScoreLine {
                required property int index
                required property var modelData

                objectName: "pastRound" + modelData.round
                implicitHeight: root.panel.rowHeight
                isShaded: index % 2 === 0
                title: Texts.format("ScoreBoard_Round", Texts.get("ScoreBoard_Round"), [modelData.round])
                us: modelData.us
                them: modelData.them
                victor: modelData.victor
            }
        }
    }

    Loader {
        Layout.fillWidth: true
        Component.onCompleted: setSource(root.panel.stripSource, {"panel": root.panel.stripModel})
    }
}
