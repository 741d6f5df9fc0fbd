import QtQuick
import QtQuick.Layouts
import Tessel.ui

// A line of a score board: what is counted, and a column for each side. The victor's column gets a crown.
Rectangle {
    id: line

    property string title
    property string us
    property string them
    property int victor: -1
    property bool isHeading: false
    property bool isTotal: false
    property bool isShaded: false

    component Cell: Item {
        id: cell

        property string text
        property bool crowned

        implicitWidth: 84
        Layout.fillHeight: true

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            x: cell.width - figure.contentWidth - width - 5
            visible: cell.crowned
            name: "crown"
            color: Style.goldDeep
            size: 18
        }

        Label {
            id: figure

            anchors.fill: parent
            text: cell.text
            color: line.isHeading || cell.text === "0" || cell.text === "-0" ? Style.inkMuted
                                                                             : cell.text.startsWith("-") ? Style.danger : Style.ink
            font.pixelSize: line.isHeading ? Style.captionSize + 1 : line.isTotal ? Style.headingSize : Style.bodySize
            font.weight: line.isHeading || line.isTotal || cell.crowned ? Font.Bold : Font.Medium
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignRight
        }
    }

    Layout.fillWidth: true
    implicitHeight: isTotal ? 42 : 30
    radius: Style.radiusSmall
    color: isShaded ? Style.creamSunken : "transparent"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 12
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            text: line.title
            font.pixelSize: line.isTotal ? Style.bodySize : Style.bodySize - 1
            font.weight: line.isTotal ? Font.Bold : Font.Normal
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            wrapMode: Text.NoWrap
        }

        Cell {
            text: line.us
            crowned: line.victor === 0
        }

        Cell {
            text: line.them
            crowned: line.victor === 1
        }
    }
}
