import QtQuick
import QtQuick.Layouts
import Tessel.ui

ConsentPage {
    id: root

    required property var panel

    ScrollList {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Disclaimer {
            view: root.panel
        }
    }

    PrimaryButton {
        Layout.fillWidth: true
        objectName: "consentAccept"
        key: "ts_consent_accept"
        onClicked: root.panel.acceptButtonClicked()
    }

    SecondaryButton {
        Layout.fillWidth: true
        Layout.topMargin: -Style.gapTiny
        objectName: "consentNonRelevantAds"
        key: "ts_consent_non_relevant_ads"
        textSize: Style.bodySize
        onClicked: root.panel.nonRelevantAdsClicked()
    }
}
