import QtQuick
import Tessel.ui

Label {
    required property var entry

    objectName: entry.objectName
    text: Texts.forCapitals(entry.title)
    color: entry.color
    font.pixelSize: Style.captionSize
    font.weight: Font.Bold
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    leftPadding: Style.gap
    topPadding: (Style.gap + Style.gapTiny) * entry.heightMultiplier
    bottomPadding: Style.gapSmall * entry.heightMultiplier
    horizontalAlignment: entry.horizontalAlignment
    verticalAlignment: entry.verticalAlignment
    Accessible.role: Accessible.Heading
}
