import QtQuick
import Tessel.ui

RichLabel {
    color: "#eef2ef"
    font.pixelSize: 14
}
