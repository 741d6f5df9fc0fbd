import QtQuick
import QtQuick.Layouts
import Tessel.ui

// The small heading of a list or an input.
Label {
    Layout.fillWidth: true
    Layout.leftMargin: Style.gapTiny
    color: Style.goldInk
    font.pixelSize: Style.captionSize
    font.weight: Font.DemiBold
}
