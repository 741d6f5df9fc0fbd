import QtQuick

// A gold pip between two rules, under a title.
Row {
    spacing: Style.gapSmall

    Repeater {
        model: 3

        Rectangle {
            required property int index
            readonly property bool isPip: index === 1

            y: isPip ? 0 : 3
            width: isPip ? 7 : 36
            height: isPip ? 7 : 1
            rotation: isPip ? 45 : 0
            antialiasing: isPip
            color: Style.goldDeep
        }
    }
}
