import QtQuick
import Tessel.ui
import engine.qt

// The table's own cloth, behind the screens that come before it.
Picture {
    anchors.fill: parent
    asset: Display.isLandscape ? "themes/background/BGT.svg" : "themes/background/BG.svg"
    fillMode: Image.Stretch
}
