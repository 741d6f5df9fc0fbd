import QtQuick
import QtQuick.Layouts
import Tessel.ui
import ".."
import "../../panels"

PanelDialog {
    id: root

    // A cell that is wider than the list shrinks to fit it.
    readonly property real room: card.width - 2 * padding
    readonly property real fit: Math.min(1, room / panel.cellSize.width)

    titleKey: "Themes_Choose"
    preferredWidth: 480
    onOffsetChanged: if (panel.showing) list.contentY = (1 - panel.scrollPosition) * Math.max(0, list.contentHeight - list.height)

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: Math.min(contentHeight, 400)

        Grid {
            Layout.alignment: Qt.AlignHCenter
            spacing: root.panel.gridSpacing
            columns: Math.max(1, Math.floor((root.room + spacing) / (root.panel.cellSize.width + spacing)))

            Repeater {
                model: root.panel.thumbnails

                ThemeItemToggle {
                    id: toggle

                    required property int index
                    required property var modelData

                    objectName: "thumbnail" + index
                    text: String(index + 1)
                    width: root.panel.cellSize.width * root.fit
                    height: root.panel.cellSize.height * root.fit
                    scale: modelData.scale
                    chosen: modelData.selected
                    onClicked: modelData.click()

                    Row {
                        Repeater {
                            id: images

                            model: toggle.modelData.images

                            Picture {
                                required property url modelData

                                width: (toggle.width - 2 * toggle.inset) / Math.max(1, images.count)
                                height: toggle.height - 2 * toggle.inset
                                source: modelData
                            }
                        }
                    }
                }
            }
        }
    }

    PrimaryButton {
        objectName: "chooserOk"
        Layout.fillWidth: true
        scale: root.panel.okScale
        key: "ok"
        onClicked: root.panel.ok()
    }
}
