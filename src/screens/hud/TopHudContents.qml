import QtQuick
import QtQuick.Layouts
import Tessel.ui
import engine.qt
import "../boards"

Item {
    id: root

    required property var panel

    component Score: Item {
        id: score

        required property var gauge
        property alias pointsName: points.objectName
        property color accent

        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 36

        Label {
            anchors.baseline: points.baseline
            width: score.width - points.width - Style.gapTiny
            key: score.gauge.titleKey
            color: Style.mutedOnFelt
            font.pixelSize: root.panel.isWide ? Style.bodySize - 1 : Style.captionSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
        }

        Label {
            id: points

            anchors.right: parent.right
            y: 1
            text: score.gauge.points
            color: score.accent
            font.pixelSize: root.panel.isWide ? 20 : Style.headingSize
            font.weight: Font.Bold
        }

        FillBar {
            y: 28
            width: score.width
            height: 5
            color: Style.feltLine
            fill: score.gauge.fill
            fillColor: score.accent
        }
    }

    Picture {
        id: background

        y: Math.min(0, Display.safeArea.y - root.panel.backgroundRise)
        width: root.width
        height: bar.y + bar.height - y
        visible: bar.visible
        source: root.panel.background
        fillMode: Image.Stretch

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Style.gold
            opacity: 0.55
        }
    }

    Item {
        id: bar

        x: Display.safeArea.x + (root.panel.isWide ? Style.gap : Style.gapTiny)
        y: Display.safeArea.y
        width: Display.safeArea.width - 2 * (x - Display.safeArea.x)
        height: root.panel.barHeight
        visible: !root.panel.hidden

        Item {
            anchors.fill: parent
            visible: !root.panel.inTutorial

            IconButton {
                id: newGame

                objectName: "newGameButton"
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.panel.interactive
                key: "TopHud_NewGame"
                iconName: "plus"
                onFelt: true
                onClicked: root.panel.askForNewGame()
            }

            RowLayout {
                readonly property real room: buttons.x - newGame.width - 2 * Style.gapSmall - Style.gapTiny

                anchors.verticalCenter: parent.verticalCenter
                x: root.panel.isWide ? Math.round((bar.width - width) / 2) : newGame.width + Style.gapSmall + 2
                width: Math.min(520, room)
                spacing: root.panel.isWide ? 48 : Style.gapLarge

                Score {
                    pointsName: "hudPointsUs"
                    gauge: root.panel.us
                    accent: Style.goldLight
                }

                Score {
                    pointsName: "hudPointsThem"
                    gauge: root.panel.them
                    accent: Style.textOnFelt
                }
            }

            Row {
                id: buttons

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                enabled: root.panel.interactive
                spacing: root.panel.isWide ? Style.gapSmall : 0

                IconButton {
                    objectName: "moreGamesButton"
                    visible: root.panel.hasMoreGames
                    key: "TopHud_MoreGames"
                    iconName: featured.visible ? "" : "grid"
                    hasPlate: !featured.visible
                    onFelt: true
                    onClicked: root.panel.openMoreGames()

                    Picture {
                        id: featured

                        anchors.centerIn: parent
                        width: 38
                        height: 38
                        visible: status === Image.Ready
                        source: root.panel.moreGamesIcon
                    }
                }

                IconButton {
                    objectName: "settingsButton"
                    key: "TopHud_Settings"
                    iconName: "settings"
                    onFelt: true
                    onClicked: root.panel.openSettings()
                }
            }
        }

        TextButton {
            objectName: "exitTutorialButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: Style.touchSize
            visible: root.panel.inTutorial
            key: "TopHud_ExitTutorial"
            iconName: "forward"
            textSize: Style.bodySize - 1
            onFelt: true
            onClicked: root.panel.exitTutorial()
        }
    }

    IconButton {
        objectName: "auxSettingButton"
        anchors.right: bar.right
        anchors.verticalCenter: bar.verticalCenter
        visible: root.panel.hidden
        key: "TopHud_Settings"
        iconName: "settings"
        onFelt: true
        onClicked: root.panel.openSettingsWhileHidden()
    }
}
