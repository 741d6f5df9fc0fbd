import QtQuick
import engine.qt

// What an ad network would draw. It is not part of the game, so it has neither its style nor its languages.
Item {
    id: root

    required property var panel
    readonly property bool isStrip: panel.area.height < 120

    component AdButton: Rectangle {
        id: button

        property alias text: caption.text
        signal clicked

        width: caption.implicitWidth + 40
        height: 48
        radius: 24
        color: "#f2f5fa"
        Accessible.role: Accessible.Button
        Accessible.name: text

        Text {
            id: caption

            anchors.centerIn: parent
            color: "#1c2740"
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        MouseArea {
            anchors.fill: parent
            onClicked: button.clicked()
        }
    }

    Rectangle {
        objectName: root.panel.fullscreen ? "fullscreenAd" : root.isStrip ? "footerAd" : "rectangleAd"
        x: root.panel.area.x
        y: root.panel.area.y
        width: root.panel.area.width
        height: root.panel.area.height
        color: "#1c2740"
        border.color: "#4a5c86"
        Accessible.role: Accessible.Graphic
        Accessible.name: "Test ad"

        MouseArea {
            anchors.fill: parent
            onClicked: root.panel.click()
            onWheel: wheel => wheel.accepted = true
        }

        Grid {
            anchors.centerIn: parent
            columns: root.isStrip ? 2 : 1
            spacing: 10
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Text {
                text: "TEST AD"
                color: "#ffffff"
                font.pixelSize: root.isStrip ? 17 : root.panel.fullscreen ? 44 : 30
                font.weight: Font.Bold
                font.letterSpacing: 2
            }

            Text {
                text: root.panel.vendor + " · " + Math.round(root.panel.area.width) + " × " + Math.round(root.panel.area.height)
                color: "#b9c6e4"
                font.pixelSize: 14
            }

            AdButton {
                objectName: "adWatchToEnd"
                visible: root.panel.offersReward
                text: "Watch to the end"
                onClicked: root.panel.close(true)
            }
        }

        AdButton {
            objectName: "adClose"
            visible: root.panel.fullscreen
            x: parent.width - width - 16
            y: Display.safeArea.y + 16
            text: "Close"
            onClicked: root.panel.close(false)
        }
    }
}
