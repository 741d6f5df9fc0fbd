import QtQuick
import engine.qt

// A line icon of assets/icons/, in any colour.
Item {
    id: icon

    property string name
    property color color: Style.ink
    property real size: Style.iconSize

    implicitWidth: size
    implicitHeight: size

    Image {
        readonly property int pixels: Math.ceil(icon.size * Display.pixelRatio)

        anchors.centerIn: parent
        width: icon.size
        height: icon.size
        opacity: icon.color.a
        source: icon.name === "" ? "" : "image://icon/" + icon.name + "/" + String(icon.color).slice(-6)
        sourceSize.width: pixels
        sourceSize.height: pixels
    }
}
