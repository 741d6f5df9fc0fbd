import QtQuick
import QtQuick.Layouts
import Tessel.ui
import engine.qt

// The emblem, with a cream card below it on a phone and beside it on a tablet. The children go onto the card.
Item {
    id: page

    default property alias content: column.data

    anchors.fill: parent

    data: [
        Felt {},
        Item {
            id: area

            width: Math.min(Display.safeArea.width - 2 * Style.gap, Display.isLandscape ? 1040 : 440)
            height: Display.safeArea.height - 2 * Style.gapLarge
            x: Math.round(Display.safeArea.x + (Display.safeArea.width - width) / 2)
            y: Display.safeArea.y + Style.gapLarge

            Emblem {
                width: Display.isLandscape ? card.x - 3 * Style.gapLarge : area.width
                height: Display.isLandscape ? area.height : card.y - Style.gap
            }

            Rectangle {
                id: card

                width: Display.isLandscape ? Math.min(440, area.width / 2) : area.width
                height: Math.min(column.implicitHeight + 2 * Style.gapLarge, area.height * (Display.isLandscape ? 1 : 0.76))
                x: area.width - width
                y: Math.round((area.height - height) / (Display.isLandscape ? 2 : 1))
                radius: Style.radiusLarge
                color: Style.cream

                Shadow {}

                ColumnLayout {
                    id: column

                    anchors.fill: parent
                    anchors.margins: Style.gapLarge
                    spacing: Style.gap
                }
            }
        }
    ]
}
