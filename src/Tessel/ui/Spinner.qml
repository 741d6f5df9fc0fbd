import QtQuick

Icon {
    id: spinner

    name: "spinner"
    color: Style.gold
    size: 40

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 950
        loops: Animation.Infinite
        running: spinner.visible
    }
}
