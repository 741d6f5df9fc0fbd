import QtQuick
import QtQuick.Templates as T
import Tessel.ui

// A choice that is shown by its art, which its children draw. The `chosen` one wears a gold frame and a tick.
T.AbstractButton {
    id: toggle

    property bool chosen: false
    property real artRadius: Style.radiusSmall
    // Between the art and the outer edge of the frame.
    readonly property int inset: 6
    default property alias art: art.data

    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: chosen

    background: Rectangle {
        radius: toggle.artRadius + toggle.inset
        visible: toggle.chosen
        color: Style.goldLight
        border.color: Style.goldDeep
        border.width: 2
    }

    data: Item {
        anchors.fill: parent

        Item {
            id: art

            anchors.fill: parent
            anchors.margins: toggle.inset
            opacity: toggle.down ? 0.75 : 1
        }

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 26
            height: 26
            radius: 13
            visible: toggle.chosen
            color: Style.success
            border.color: Style.ivory
            border.width: 2

            Icon {
                anchors.centerIn: parent
                name: "check"
                color: Style.ivory
                size: 15
            }
        }
    }
}
