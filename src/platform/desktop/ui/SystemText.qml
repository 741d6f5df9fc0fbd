import QtQuick

Text {
    color: "#44474e"
    font.pixelSize: 14
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
}
