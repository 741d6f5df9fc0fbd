import QtQuick
import QtQuick.Layouts
import engine.qt

// A cream card in the middle of the safe area, over a blocker. Its children go into a ColumnLayout under the title; a
// ScrollList among them with Layout.fillHeight gives way when the screen is too short.
// To animate it, bind card.scale, card.opacity, offset and blocker.opacity.
Item {
    id: frame

    property string titleKey
    property string title: Texts.get(titleKey)
    property bool hasCloseButton: false
    property real preferredWidth: Style.dialogWidth
    property real padding: Style.gapLarge
    property point offset
    property alias spacing: body.spacing
    property alias card: card
    property alias blocker: blocker
    default property alias content: body.data

    signal closeClicked
    signal tappedOutside

    anchors.fill: parent

    data: [
        Blocker {
            id: blocker

            onTapped: frame.tappedOutside()
        },
        Rectangle {
            id: card

            width: Math.min(frame.preferredWidth, Display.safeArea.width - 2 * Style.gap)
            height: Math.min(body.y + body.implicitHeight + frame.padding, Display.safeArea.height - 2 * Style.gap)
            x: Math.round(Display.safeArea.x + (Display.safeArea.width - width) / 2) + frame.offset.x
            y: Math.round(Display.safeArea.y + (Display.safeArea.height - height) / 2) + frame.offset.y
            radius: Style.radiusLarge
            color: Style.cream
            Accessible.role: Accessible.Dialog
            Accessible.name: frame.title

            Shadow {}

            MouseArea {
                anchors.fill: parent
            }

            CardRule {}

            Label {
                id: heading

                objectName: "dialogTitle"
                x: frame.hasCloseButton ? Style.touchSize + Style.gap : Style.gapLarge
                y: Style.gapLarge
                width: card.width - 2 * x
                visible: text !== ""
                text: frame.title
                font.pixelSize: Style.titleSize
                font.weight: Font.Bold
                horizontalAlignment: Text.AlignHCenter
                balanced: true
            }

            Ornament {
                id: ornament

                anchors.horizontalCenter: parent.horizontalCenter
                y: heading.y + heading.height + Style.gapSmall + 2
                visible: heading.visible
            }

            ColumnLayout {
                id: body

                x: frame.padding
                y: frame.title !== "" ? ornament.y + ornament.height + Style.gap
                                      : frame.hasCloseButton ? Style.touchSize + Style.gap : frame.padding
                width: card.width - 2 * frame.padding
                height: card.height - y - frame.padding
                spacing: Style.gap
            }

            IconButton {
                objectName: "closeButton"
                x: card.width - width - 12
                y: 13
                visible: frame.hasCloseButton
                key: "close"
                iconName: "close"
                onClicked: frame.closeClicked()
            }
        }
    ]
}
