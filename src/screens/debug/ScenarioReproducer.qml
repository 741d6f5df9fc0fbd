import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Tessel.ui
import "../../qa/ui"

QaWindow {
    id: root

    required property var panel
    readonly property color stateColor: panel.hasLoadedScenario ? "#00ff00" : "#ff0000"

    component Field: Rectangle {
        id: field

        property string caption
        property alias text: input.text

        signal edited(string value)

        Layout.fillWidth: true
        implicitHeight: 62
        radius: Style.radiusSmall
        color: root.rowColor
        clip: true

        QaText {
            x: Style.gapSmall
            y: 6
            richText: field.caption
            opacity: 0.7
        }

        TextEdit {
            id: input

            anchors.fill: parent
            padding: Style.gapSmall
            topPadding: 30
            color: "white"
            font.pixelSize: Style.bodySize
            wrapMode: TextEdit.WrapAnywhere
            selectByMouse: true
            Accessible.name: field.caption
            onTextChanged: field.edited(text)
        }
    }

    title: "Scenario Reproducer"
    leadingName: "reproducerClear"
    leadingText: "Clear"
    leadingIcon: "trash"
    closeName: "reproducerClose"
    onLeadingClicked: panel.clear()
    onCloseClicked: panel.close()

    Loader {
        id: picker

        active: false

        sourceComponent: FileDialog {
            title: "Select a save file"
            acceptLabel: "Select"
            nameFilters: ["Jsons (*.json)", "All files (*)"]
            // QA only: a folder under the data folder, reached by its name.
            currentFolder: root.panel.knownSavesFolder
            onAccepted: root.panel.loadFile(selectedFile)
            onRejected: picker.active = false
            Component.onCompleted: open()
        }
    }

    ScrollList {
        anchors.fill: parent
        padding: Style.gap
        spacing: Style.gapSmall

        QaButton {
            objectName: "reproducerPickFile"
            Layout.fillWidth: true
            text: "Load a save file"
            textColor: root.stateColor
            onClicked: {
                picker.active = false;
                picker.active = true;
            }
        }

        Field {
            objectName: "reproducerText"
            implicitHeight: 160
            caption: "Or paste a saved game"
            text: root.panel.copyFileArea
            onEdited: value => root.panel.copyFileArea = value
        }

        QaButton {
            objectName: "reproducerLoadText"
            Layout.fillWidth: true
            text: "Load the pasted text"
            textColor: root.stateColor
            onClicked: root.panel.loadText()
        }

        RowLayout {
            spacing: Style.gapSmall

            Field {
                objectName: "reproducerScoreUs"
                caption: "Score of Us"
                onEdited: value => root.panel.scoreUs = value
            }

            Field {
                objectName: "reproducerScoreThem"
                caption: "Score of Them"
                onEdited: value => root.panel.scoreThem = value
            }
        }

        Field {
            objectName: "reproducerStock"
            caption: "Top of the stock, as in 8H|Joker"
            onEdited: value => root.panel.forcedStockCards = value
        }

        RowLayout {
            spacing: Style.gapSmall

            Repeater {
                model: ["Hard", "Medium", "Easy"]

                QaButton {
                    required property int index
                    required property string modelData

                    objectName: "reproducer" + modelData
                    Layout.fillWidth: true
                    text: modelData
                    fill: root.panel.difficultyEntry === index ? Style.success : root.rowColor
                    onClicked: root.panel.difficultyEntry = index
                }
            }
        }

        PrimaryButton {
            objectName: "reproducerNewGame"
            Layout.fillWidth: true
            Layout.topMargin: Style.gapSmall
            enabled: root.panel.hasLoadedScenario
            text: "New Game"
            onClicked: root.panel.startGame()
        }
    }
}
