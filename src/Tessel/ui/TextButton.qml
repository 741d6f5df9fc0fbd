import QtQuick
import QtQuick.Templates as T

// A button of bare text, for the lesser choice, and the base of the other two. Give it a `key` or a `text`.
T.AbstractButton {
    id: button

    property string key
    property string iconName
    // Whether it lies on the table instead of on a panel.
    property bool onFelt: false
    property color textColor: onFelt ? Style.textOnFelt : Style.felt
    property int textSize: Style.bodySize + 1

    text: Texts.get(key)
    implicitWidth: Math.max(2 * Style.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Style.buttonHeight
    horizontalPadding: Style.gap + Style.gapTiny
    verticalPadding: Style.gapTiny
    opacity: enabled ? 1 : Style.disabledOpacity
    focusPolicy: Qt.NoFocus
    Accessible.name: text

    background: Rectangle {
        radius: Style.radius
        color: button.down ? Style.pressTint : "transparent"
    }

    contentItem: content

    Item {
        id: content

        readonly property real iconRoom: icon.visible ? icon.width + Style.gapSmall : 0

        implicitWidth: iconRoom + Math.ceil(metrics.advanceWidth) + 1

        TextMetrics {
            id: metrics

            text: button.text
            font: label.font
        }

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            x: label.x + (label.width - label.contentWidth) / 2 - content.iconRoom
            visible: button.iconName !== ""
            name: button.iconName
            color: button.textColor
            size: button.textSize + 4
        }

        // A long translation wraps, and then shrinks, to stay inside.
        Label {
            id: label

            anchors.fill: parent
            anchors.leftMargin: content.iconRoom
            text: button.text
            color: button.textColor
            font.pixelSize: button.textSize
            font.weight: Font.DemiBold
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
