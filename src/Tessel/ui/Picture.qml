import QtQuick
import engine.qt

// A picture, rasterised at the size that it has on the monitor. Give it a size, and a `source` or a path in assets/.
Image {
    property string asset

    source: asset === "" ? "" : "qrc:/assets/" + asset
    sourceSize.width: Math.ceil(width * Display.pixelRatio)
    sourceSize.height: Math.ceil(height * Display.pixelRatio)
    fillMode: Image.PreserveAspectFit
}
