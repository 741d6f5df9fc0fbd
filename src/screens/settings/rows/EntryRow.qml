import QtQuick
import Tessel.ui

// A row that does something when it is tapped, and the base of the other rows.
ListRow {
    required property var entry

    objectName: entry.objectName
    text: entry.title
    iconName: entry.icon
    textColor: entry.color
    horizontalAlignment: entry.horizontalAlignment
    verticalAlignment: entry.verticalAlignment
    minimumHeight: Style.rowHeight * entry.heightMultiplier
    enabled: entry.enabled
    hasChevron: entry.hasArrow
    hasDivider: false
    onClicked: entry.tap()
}
