import QtQuick
import QtQuick.Templates as T
import Tessel.ui

EntryRow {
    id: root

    value: entry.value

    T.Slider {
        id: slider

        objectName: root.objectName + "Slider"
        width: 140
        height: Style.touchSize
        to: root.entry.lastPosition
        value: root.entry.position
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        focusPolicy: Qt.NoFocus
        Accessible.name: root.text
        onMoved: root.entry.slide(Math.round(value))

        background: Rectangle {
            y: (slider.height - height) / 2
            height: 6
            radius: 3
            color: Style.hairline
        }

        handle: Rectangle {
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 24
            height: 24
            radius: 12
            color: Style.success
        }
    }
}
