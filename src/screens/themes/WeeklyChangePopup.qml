import QtQuick
import QtQuick.Layouts
import Tessel.ui
import "../panels"

PanelDialog {
    id: root

    component SampleCard: Item {
        property alias source: picture.source
        property real shift: 0

        x: Math.round((parent.width - width) / 2 + shift)
        y: Math.round((parent.height - height) / 2 + Math.abs(rotation) * 0.4)
        width: 115
        height: width * 1.4

        Shadow {
            radius: parent.width / 12
            blur: 10
            strength: 0.55
        }

        Picture {
            id: picture

            anchors.fill: parent
            antialiasing: true
        }
    }

    titleKey: "Weekly_Title"
    onTappedOutside: panel.close()

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 244
        radius: Style.radius
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.lighter(Style.felt, 1.25)
            }
            GradientStop {
                position: 1
                color: Style.feltDeep
            }
        }

        CardRule {
            cardRadius: Style.radius
            border.color: Style.feltLine
        }

        SampleCard {
            source: root.panel.cardFace
            shift: -72
            rotation: -11
        }

        SampleCard {
            source: root.panel.cardBack
            shift: 72
            rotation: 11
        }

        SampleCard {
            objectName: "weeklyBack"
            width: 140
            source: root.panel.cardBack
        }
    }

    Label {
        Layout.fillWidth: true
        key: "Weekly_Text"
        lineHeight: 1.1
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }

    RowLayout {
        spacing: Style.gapSmall

        SecondaryButton {
            objectName: "weeklyNo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "MessageYesNo_No"
            onClicked: root.panel.close()
        }

        PrimaryButton {
            objectName: "weeklyOk"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "MessageYesNo_Yes"
            onClicked: root.panel.accept()
        }
    }
}
