import QtQuick
import QtQuick.Layouts
import "../../choices"

// Its options unfold under it.
ColumnLayout {
    id: root

    required property var entry
    property bool unfolded: false

    spacing: 0

    EntryRow {
        entry: root.entry
        value: root.entry.options[root.entry.selected] ?? ""
        hasChevron: !root.unfolded
        onClicked: root.unfolded = !root.unfolded
    }

    Repeater {
        model: root.entry.options

        ChoiceRow {
            required property int index
            required property string modelData

            objectName: root.entry.objectName + index
            visible: root.unfolded
            text: modelData
            chosen: index === root.entry.selected
            onClicked: {
                root.unfolded = false;
                root.entry.choose(index);
            }
        }
    }
}
