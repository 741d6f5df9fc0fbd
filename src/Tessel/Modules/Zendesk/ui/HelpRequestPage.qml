import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessel.ui

Item {
    id: page

    required property var panel
    readonly property var form: panel.form
    readonly property bool hasAttachment: form.Attachment !== ""

    // Takes the caret out of the inputs, so that no key goes to a page that is not shown.
    onVisibleChanged: forceActiveFocus()

    HelpNotice {
        anchors.centerIn: parent
        width: parent.width
        visible: page.form.FeedbackPanel !== ""
        iconName: "mail"
        text: visible ? Texts.format(page.form.FeedbackPanel, "{0}", [page.panel.contactAddress]) : ""
        buttonName: "helpDone"
        buttonKey: "ok"
        onClicked: page.panel.back()
    }

    ColumnLayout {
        anchors.fill: parent
        visible: page.form.FeedbackPanel === ""
        spacing: Style.gap - Style.gapTiny

        ScrollList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Style.gap - Style.gapTiny

            HelpInput {
                name: "helpName"
                key: "ts_help_name"
                errorKey: "ts_help_required"
                input: page.form.Name
                onTyped: text => page.panel.type("Name", text)
            }

            HelpInput {
                name: "helpEmail"
                key: "ts_help_email"
                errorKey: "ts_help_email_invalid"
                input: page.form.Email
                onTyped: text => page.panel.type("Email", text)
            }

            HelpCaption {
                Layout.bottomMargin: -Style.gapTiny - 2
                key: "ts_help_category"
            }

            GridLayout {
                columns: 2
                columnSpacing: Style.gapSmall
                rowSpacing: Style.gapSmall
                enabled: page.form.ButtonsUsable

                Repeater {
                    model: page.form.Categories.length

                    TextButton {
                        id: choice

                        required property int index
                        readonly property bool isSelected: index === page.form.SelectedCategory

                        objectName: "helpCategory" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        implicitHeight: Style.touchSize
                        horizontalPadding: Style.gapSmall
                        key: page.form.Categories[index].Key
                        textSize: Style.bodySize - 1
                        textColor: isSelected ? Style.textOnFelt : Style.ink
                        Accessible.checked: isSelected
                        onClicked: page.panel.selectCategory(index)

                        background: Rectangle {
                            radius: Style.radius
                            color: choice.isSelected ? Style.felt : choice.down ? Style.hairline : Style.creamSunken
                        }
                    }
                }
            }

            HelpInput {
                name: "helpMessage"
                key: "ts_help_message"
                errorKey: "ts_help_required"
                input: page.form.Message
                lines: 5
                onTyped: text => page.panel.type("Message", text)
            }

            Repeater {
                model: page.form.CustomFields.length

                HelpInput {
                    required property int index

                    name: "helpField" + index
                    key: page.form.CustomFields[index].Key
                    input: page.form.Message
                    value: page.form.CustomFields[index].Value
                    isInvalid: false
                    onTyped: text => page.panel.typeCustomField(index, text)
                }
            }

            TextButton {
                objectName: "helpAttach"
                Layout.fillWidth: true
                implicitHeight: Style.touchSize
                enabled: page.form.ButtonsUsable
                text: page.hasAttachment ? page.form.Attachment.split("/").pop() : Texts.get("ts_help_attach")
                textSize: Style.bodySize - 1
                iconName: page.hasAttachment ? "trash" : "plus"
                onClicked: page.hasAttachment ? page.panel.attach("") : picker.active = true
            }
        }

        Label {
            objectName: "helpToast"
            Layout.fillWidth: true
            visible: key !== ""
            key: page.form.FeedbackToast
            color: Style.danger
            font.pixelSize: Style.captionSize + 1
            horizontalAlignment: Text.AlignHCenter
            balanced: true
        }

        PrimaryButton {
            objectName: "helpSend"
            Layout.fillWidth: true
            enabled: page.form.ButtonsUsable
            key: "ts_help_send"
            onClicked: page.panel.send()
        }
    }

    Loader {
        id: picker

        active: false

        sourceComponent: FileDialog {
            Component.onCompleted: open()
            onAccepted: {
                page.panel.attach(selectedFile);
                picker.active = false;
            }
            onRejected: picker.active = false
        }
    }
}
