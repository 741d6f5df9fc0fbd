import QtQuick

// A centred rich text in which every line of the source is a paragraph of its own, wrapped into lines of even
// length: so no word is left alone on a line, and a paragraph of links is not widened by the one above it.
// Give it a localization `key`, or a `richText` that is already localized.
Column {
    id: column

    property string key
    property string fallback: Texts.get(key)
    property var parameters: []
    property string richText: key === "" ? "" : Texts.format(key, fallback, parameters)
    property int pixelSize: Style.bodySize
    property int weight: Font.Normal
    property color color: Style.ink
    property real inset: 0

    signal linkActivated(string link)

    Repeater {
        model: column.richText.split("\n")

        RichLabel {
            width: column.width
            richText: modelData
            color: column.color
            font.pixelSize: column.pixelSize
            font.weight: column.weight
            horizontalAlignment: Text.AlignHCenter
            balanced: true
            inset: column.inset
            onLinkActivated: link => column.linkActivated(link)
        }
    }
}
