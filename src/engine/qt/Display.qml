pragma Singleton
import QtQuick

// The device's screen, in dp. The window keeps these up to date.
QtObject {
    property real width: 0
    property real height: 0
    property rect safeArea: Qt.rect(0, 0, 0, 0)
    // Pixels of the monitor to one dp. Pictures are rasterised at this density.
    property real pixelRatio: 1

    readonly property bool isLandscape: width > height
}
