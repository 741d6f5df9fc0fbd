import QtQuick
import QtQuick.Layouts
import Tessel.ui

// The legal text of a country view, whose links open in the browser.
RichLabel {
    required property var view

    Layout.fillWidth: true
    objectName: "consentDisclaimer"
    key: view.disclaimer.key
    fallback: view.disclaimer.fallback
    parameters: view.disclaimer.parameters
    font.pixelSize: Style.captionSize + 1
    noLoneLastWord: true
    onLinkActivated: link => view.links.open(link)
}
