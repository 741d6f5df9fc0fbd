import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A row of a list: an icon, a title with a detail under it, and at its end a value, its children and a chevron.
T.AbstractButton {
    id: row

    property string key
    property string iconName
    property string detail
    property string value
    property bool hasChevron: false
    property bool hasDivider: true
    property color textColor: Style.ink
    property int horizontalAlignment: Qt.AlignLeft
    property int verticalAlignment: Qt.AlignVCenter
    property real minimumHeight: Style.rowHeight
    default property alias trailing: trailingRow.data

    text: Texts.get(key)
    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(minimumHeight, titles.implicitHeight + Style.gap + Style.gapTiny)
    horizontalPadding: Style.gap
    opacity: enabled ? 1 : Style.disabledOpacity
    focusPolicy: Qt.NoFocus
    Accessible.name: text

    background: Rectangle {
        radius: Style.radiusSmall
        color: row.down ? Style.pressTint : "transparent"

        Divider {
            anchors.bottom: parent.bottom
            x: row.leftPadding + titles.x
            width: parent.width - x - row.rightPadding
            visible: row.hasDivider
        }
    }

    contentItem: content

    readonly property Item content: RowLayout {
        spacing: Style.gap - Style.gapTiny

        Rectangle {
            visible: row.iconName !== ""
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: Style.creamSunken

            Icon {
                anchors.centerIn: parent
                name: row.iconName
                color: Style.felt
                size: 21
            }
        }

        ColumnLayout {
            id: titles

            Layout.alignment: row.verticalAlignment
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: row.text
                color: row.textColor
                font.weight: Font.Medium
                horizontalAlignment: row.horizontalAlignment
                balanced: true
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                color: Style.inkMuted
                font.pixelSize: Style.captionSize
                balanced: true
            }
        }

        Label {
            visible: text !== ""
            text: row.value
            color: Style.inkMuted
        }

        Row {
            id: trailingRow

            visible: children.length > 0
            spacing: Style.gapSmall
        }

        Icon {
            visible: row.hasChevron
            name: "chevron"
            color: Style.inkMuted
            size: 18
        }
    }
}
