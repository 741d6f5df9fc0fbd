import QtQuick

// Body text on a panel. Give it a localization `key`, or a `text` that is already localized.
Text {
    property string key
    property string fallback: Texts.get(key)
    property var parameters: []
    readonly property string localized: key === "" ? "" : Texts.format(key, fallback, parameters)
    // A text can wrap into lines of even length, so that no word is left alone on the last one: a centred text keeps
    // its middle, any other its left edge. The inset is the padding on either side; balancing adds to it.
    property bool balanced: false
    property real inset: 0
    readonly property real balanceSlack: balanced && width > 2 * inset
                                         ? (width - 2 * inset - Texts.balancedWidth(text, textFormat === Text.StyledText, font, width - 2 * inset)) / 2
                                         : 0

    text: localized
    color: Style.ink
    font.pixelSize: Style.bodySize
    textFormat: Text.PlainText
    leftPadding: inset + (horizontalAlignment === Text.AlignHCenter ? balanceSlack : 0)
    rightPadding: inset + (horizontalAlignment === Text.AlignHCenter ? balanceSlack : 2 * balanceSlack)
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
