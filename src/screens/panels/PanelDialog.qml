import QtQuick
import Tessel.ui

// The root of a BasePanel that is a dialog. It follows the panel's animation, and takes no taps while that plays.
DialogFrame {
    id: dialog

    required property var panel
    // Lies over the whole dialog.
    readonly property Item shield: MouseArea {
        parent: dialog
        anchors.fill: parent
        z: 1
        visible: !dialog.panel.interactable
    }

    opacity: panel.alpha
    offset: panel.offset
    card.scale: panel.scale
    blocker.opacity: panel.backgroundAlpha
}
