import QtQuick
import QtQuick.Layouts
import Tessel.ui

Item {
    id: root

    required property var panel

    DialogFrame {
        id: frame

        objectName: "helpCenter"
        titleKey: root.panel.page === "Request" ? "ts_help_contact" : "ts_help_title"
        preferredWidth: 560
        padding: Style.gap + Style.gapTiny
        hasCloseButton: true
        onCloseClicked: root.panel.close()

        // One height for every page, so that the window stands still while the player reads.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: 640

            HelpStartPage {
                anchors.fill: parent
                visible: root.panel.page === "Start"
                panel: root.panel
            }

            HelpArticlePage {
                anchors.fill: parent
                visible: root.panel.page === "Article"
                panel: root.panel
            }

            HelpRequestPage {
                anchors.fill: parent
                visible: root.panel.page === "Request"
                panel: root.panel
            }
        }
    }

    IconButton {
        objectName: "helpBack"
        parent: frame.card
        x: 12
        y: 13
        visible: root.panel.page !== "Start"
        key: "back"
        iconName: "chevron-left"
        onClicked: root.panel.back()
    }
}
