import QtQuick
import QtQuick.Layouts
import Tessel.ui
import engine.qt

// The root of a score board: a card with the outcome on a felt band, its children under that, and then the buttons.
// It shrinks as a whole where the panel's boardArea is too low for it.
Item {
    id: frame

    required property var panel
    property string caption
    property string nextKey
    property bool isGrand: false
    property bool cardShown: true
    property alias extraButtons: extras.data
    default property alias content: body.data
    readonly property bool won: panel.victor === 0

    data: [
        Blocker {
            opacity: frame.panel.backgroundAlpha
        },
        Item {
            id: board

            readonly property rect area: frame.panel.boardArea

            objectName: frame.objectName + "Card"
            x: Math.round(area.x + (area.width - width) / 2) + frame.panel.offset.x
            y: Math.round(area.y + (area.height - height) / 2) + frame.panel.offset.y
            width: Math.min(420, area.width - Style.gap)
            height: body.y + body.implicitHeight + buttons.height + 2 * Style.gap - Style.gapTiny
            scale: Math.min(1, area.height / height)
            Accessible.role: Accessible.Dialog
            Accessible.name: title.text

            Rectangle {
                anchors.fill: parent
                visible: frame.cardShown
                radius: Style.radiusLarge
                color: Style.cream

                Shadow {}

                Rectangle {
                    id: band

                    x: 6
                    y: 6
                    width: parent.width - 12
                    height: frame.isGrand ? 172 : 92
                    radius: Style.radiusLarge - 6
                    border.color: frame.won ? Style.gold : "transparent"

                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: frame.won ? Style.success : Style.felt
                        }

                        GradientStop {
                            position: 1
                            color: Style.feltDeep
                        }
                    }

                    Picture {
                        anchors.fill: parent
                        visible: frame.won
                        asset: frame.isGrand ? "boards/victory.svg" : "boards/sparkles.svg"
                    }

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 2 * Style.gapLarge
                        spacing: Style.gapTiny

                        Item {
                            width: parent.width
                            height: 76
                            visible: frame.isGrand

                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 68
                                height: 68
                                radius: 34
                                color: frame.won ? Style.gold : Style.feltPlate
                                border.color: frame.won ? Style.goldLight : Style.feltLine
                                border.width: 3

                                Icon {
                                    anchors.centerIn: parent
                                    name: frame.won ? "trophy" : "cards"
                                    color: frame.won ? Style.feltDeep : Style.textOnFelt
                                    size: 36
                                }
                            }
                        }

                        Label {
                            width: parent.width
                            text: Texts.forCapitals(frame.caption)
                            color: Style.mutedOnFelt
                            font.pixelSize: Style.captionSize
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 1.6
                            horizontalAlignment: Text.AlignHCenter
                        }

                        Label {
                            id: title

                            objectName: "boardTitle"
                            width: parent.width
                            key: frame.panel.titleKey
                            color: frame.won ? Style.goldLight : Style.textOnFelt
                            font.pixelSize: frame.isGrand ? Style.displaySize : Style.titleSize + 3
                            font.weight: Font.Bold
                            fontSizeMode: Text.HorizontalFit
                            wrapMode: Text.NoWrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }

                ColumnLayout {
                    id: body

                    x: Style.gap
                    y: band.y + band.height + Style.gapSmall
                    width: parent.width - 2 * x
                    spacing: 0
                }
            }

            Rectangle {
                anchors.centerIn: buttons
                width: board.width + Style.gapLarge
                height: buttons.height + Style.gapSmall
                visible: !frame.cardShown
                radius: Style.radius + 6
                color: Style.cream
            }

            RowLayout {
                id: buttons

                x: Style.gap - Style.gapTiny
                // Without the card they lie over the top bar, where they hide no meld.
                y: frame.cardShown ? board.height - height - Style.gap
                                   : (Display.safeArea.y - board.y - board.height / 2) / board.scale + board.height / 2
                width: parent.width - x - Style.gap
                spacing: 0

                IconButton {
                    objectName: "rulesButton"
                    key: "ScoreBoard_Rules"
                    iconName: "book"
                    onClicked: frame.panel.showRules()
                }

                Row {
                    id: extras
                }

                PrimaryButton {
                    objectName: frame.objectName + "Next"
                    Layout.fillWidth: true
                    Layout.leftMargin: Style.gapSmall
                    key: frame.nextKey
                    onClicked: frame.panel.next()
                }
            }
        },
        MouseArea {
            anchors.fill: parent
            visible: !frame.panel.interactable
        }
    ]
}
