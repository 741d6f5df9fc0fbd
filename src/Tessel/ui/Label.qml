import QtQuick

// Body text on a panel. Give it a localization `key`, or a `text` that is already localized.
Text {
    property string key
    property string fallback: Texts.get(key)
    property var parameters: []
    readonly property string localized: key === "" ? "" : Texts.format(key, fallback, parameters)

    text: localized
    color: Style.ink
    font.pixelSize: Style.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
