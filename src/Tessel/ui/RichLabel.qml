import QtQuick

// A label that shows <b>, <i>, <u>, <color=#RRGGBB> and <link=id>. Give it a `key` or a `richText`.
// A tap on a link raises linkActivated(id).
Label {
    property string richText: localized
    // A paragraph can end on two words or more, never on one alone: the last line then takes as many words of the
    // line above as make the two most even, and the other lines stay as they are. Not with `balanced`, whose padding
    // follows the text.
    property bool noLoneLastWord: false
    readonly property string styledText: Texts.styled(richText)

    text: noLoneLastWord ? Texts.withoutLoneLastWord(styledText, true, font, width - leftPadding - rightPadding) : styledText
    textFormat: Text.StyledText
    linkColor: Style.success
    lineHeight: 1.15
}
