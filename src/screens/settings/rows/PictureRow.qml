import QtQuick
import Tessel.ui

EntryRow {
    id: root

    Picture {
        width: 44
        height: 44
        source: root.entry.image
    }
}
