import QtQuick
import Tessel.ui
import ".."
import "../rows"

SubPage {
    id: root

    objectName: "legalPage"
    spacing: Style.gap

    RowGroup {
        visible: root.page.hasTargetedAds

        ListRow {
            objectName: "targetedAds"
            key: "Legal_TargetedAds"
            detail: Texts.get("Legal_TargetedAds_Detail")
            iconName: "eye"
            hasDivider: false
            Accessible.role: Accessible.CheckBox
            Accessible.checked: root.page.toggle.on
            onClicked: root.page.changeTargetedAds()

            ToggleView {
                toggle: root.page.toggle
            }
        }
    }

    RowGroup {
        visible: root.page.hasConsentForm

        ListRow {
            objectName: "consentFormButton"
            key: "Legal_ConsentForm"
            iconName: "sliders"
            hasChevron: true
            hasDivider: false
            onClicked: root.page.showConsentForm()
        }
    }

    RowGroup {
        ListRow {
            objectName: "privacyPolicy"
            key: "Legal_PrivacyPolicy"
            iconName: "shield"
            hasChevron: true
            onClicked: root.page.openPrivacy()
        }

        ListRow {
            objectName: "termsOfUse"
            key: "Legal_Terms"
            iconName: "document"
            hasChevron: true
            hasDivider: false
            onClicked: root.page.openTerms()
        }
    }
}
