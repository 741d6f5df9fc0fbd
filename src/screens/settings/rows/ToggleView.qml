import QtQuick
import Tessel.ui

// Draws a ZtToggleSwitch, which moves the thumb and blends the track's colour itself. The row around it takes the taps.
SwitchTrack {
    required property var toggle

    position: toggle.thumb
    color: toggle.trackColor
}
