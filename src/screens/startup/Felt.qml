import QtQuick
import Tessel.ui

Rectangle {
    anchors.fill: parent
    color: Style.felt
}
