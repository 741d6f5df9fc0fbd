import QtQuick

// A label that shows <b>, <i>, <u>, <color=#RRGGBB> and <link=id>. Give it a `key` or a `richText`.
// A tap on a link raises linkActivated(id).
Label {
    property string richText: localized

    text: Texts.styled(richText)
    textFormat: Text.StyledText
    linkColor: Style.success
    lineHeight: 1.15
}
