import QtQuick
import QtQuick.Layouts
import Tessel.ui

BoardFrame {
    id: root

    readonly property Item adFrame: Rectangle {
        objectName: "adFrame"
        parent: root
        x: root.panel.mrecPlaceHolder.x
        y: root.panel.mrecPlaceHolder.y + root.panel.offset.y
        width: root.panel.mrecPlaceHolder.width
        height: root.panel.mrecPlaceHolder.height
        visible: width > 0
        color: Style.creamSunken

        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            z: -1
            radius: Style.radiusSmall
            color: Style.cream
        }
    }

    objectName: "roundBoard"
    caption: Texts.format("ScoreBoard_Round", Texts.get("ScoreBoard_Round"), [panel.roundNumber])
    nextKey: "ScoreBoard_Next"
    cardShown: panel.contentShown

    extraButtons: IconButton {
        objectName: "toggleVisibility"
        key: root.panel.contentShown ? "ScoreBoard_ShowTable" : "ScoreBoard_ShowScores"
        iconName: root.panel.contentShown ? "eye" : "chart"
        onClicked: root.panel.toggleVisibility()
    }

    ScoreLine {
        isHeading: true
        us: Texts.get(root.panel.us.titleKey)
        them: Texts.get(root.panel.them.titleKey)
    }

    Repeater {
        model: root.panel.lines

        ScoreLine {
            required property var modelData

            title: Texts.get("ScoreBoard_" + modelData.name)
            us: modelData.us
            them: modelData.them

            Divider {
                x: 10
                width: parent.width - 22
                opacity: 0.6
            }
        }
    }

    ScoreLine {
        objectName: "roundTotal"
        isTotal: true
        isShaded: true
        title: Texts.get("ScoreBoard_RoundTotal")
        us: root.panel.roundTotal.us
        them: root.panel.roundTotal.them
        victor: root.panel.victor
    }

    GameTotals {
        Layout.topMargin: Style.gap - Style.gapTiny
        board: root.panel
    }
}
