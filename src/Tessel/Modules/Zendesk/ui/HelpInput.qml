import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tessel.ui

// A text field of the request form under its caption. One of several lines grows with its text.
ColumnLayout {
    id: field

    required property var input
    property string name
    property string key
    property string errorKey
    property int lines: 1
    property string value: input.Text
    property bool isInvalid: input.IsMarkedInvalid
    readonly property Item editor: lines > 1 ? area : line

    signal typed(string text)

    visible: input.IsShown
    spacing: Style.gapTiny + 2

    RowLayout {
        HelpCaption {
            key: field.key
        }

        Label {
            objectName: field.name + "Invalid"
            visible: field.isInvalid
            key: field.errorKey
            color: Style.danger
            font.pixelSize: Style.captionSize
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Math.max(Style.touchSize + (field.lines - 1) * 20, area.contentHeight + 2 * area.padding)
        radius: Style.radiusSmall + 2
        color: field.input.IsEditable ? Style.ivory : Style.creamSunken
        border.color: field.isInvalid ? Style.danger : field.editor.activeFocus ? Style.felt : field.input.FrameColor
        border.width: 2

        T.TextField {
            id: line

            objectName: field.name
            Accessible.name: Texts.get(field.key)
            anchors.fill: parent
            visible: field.editor === line
            text: field.value
            readOnly: !field.input.IsEditable
            leftPadding: area.padding
            rightPadding: area.padding
            verticalAlignment: TextInput.AlignVCenter
            color: Style.ink
            selectionColor: Style.goldLight
            selectedTextColor: Style.ink
            font.family: area.font.family
            font.pixelSize: Style.bodySize
            onTextEdited: field.typed(text)
        }

        TextEdit {
            id: area

            objectName: field.name
            Accessible.name: line.Accessible.name
            anchors.fill: parent
            visible: field.editor === area
            text: field.lines > 1 ? field.value : ""
            textFormat: TextEdit.PlainText
            readOnly: line.readOnly
            activeFocusOnTab: true
            padding: 14
            wrapMode: TextEdit.Wrap
            color: line.color
            selectionColor: line.selectionColor
            selectedTextColor: line.color
            font.pixelSize: Style.bodySize
            onTextChanged: if (activeFocus && text !== field.value) field.typed(text)
        }
    }
}
