import QtQuick
import QtQuick.Layouts
import Tessel.ui

ConsentPage {
    id: root

    required property var panel

    RichLabel {
        Layout.fillWidth: true
        key: root.panel.prompt.key
        fallback: root.panel.prompt.fallback
        parameters: root.panel.prompt.parameters
        font.pixelSize: Style.headingSize
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        balanced: true
    }

    PrimaryButton {
        Layout.fillWidth: true
        Layout.preferredHeight: Style.buttonHeight + Style.gapSmall
        objectName: "consentPlay"
        key: "ts_consent_play"
        textSize: Style.titleSize - 2
        onClicked: root.panel.acceptButtonClicked()
    }

    Disclaimer {
        view: root.panel
        inset: Style.gapLarge
        color: Style.inkMuted
        horizontalAlignment: Text.AlignHCenter
    }
}
