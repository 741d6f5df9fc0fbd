import QtQuick
import QtQuick.Layouts
import Tessel.ui

ConsentPage {
    id: root

    required property var panel

    BalancedText {
        Layout.fillWidth: true
        key: root.panel.prompt.key
        fallback: root.panel.prompt.fallback
        parameters: root.panel.prompt.parameters
        pixelSize: Style.headingSize
        weight: Font.DemiBold
    }

    PrimaryButton {
        Layout.fillWidth: true
        Layout.preferredHeight: Style.buttonHeight + Style.gapSmall
        objectName: "consentPlay"
        key: "ts_consent_play"
        textSize: Style.titleSize - 2
        onClicked: root.panel.acceptButtonClicked()
    }

    // The legal text, as the one of the other view but centred, a paragraph for each line.
    BalancedText {
        Layout.fillWidth: true
        objectName: "consentDisclaimer"
        key: root.panel.disclaimer.key
        fallback: root.panel.disclaimer.fallback
        parameters: root.panel.disclaimer.parameters
        pixelSize: Style.captionSize + 1
        color: Style.inkMuted
        inset: Style.gapLarge
        onLinkActivated: link => root.panel.links.open(link)
    }
}
