import QtQuick

EntryRow {
    id: root

    Accessible.role: Accessible.CheckBox
    Accessible.checked: entry.toggle.on

    ToggleView {
        toggle: root.entry.toggle
    }
}
