pragma Singleton
import QtQuick

// The look of the app: deep felt, cream panels and one gold accent. Sizes are in dp.
QtObject {
    // The table, and what is drawn straight on it.
    readonly property color felt: "#14573f"
    readonly property color feltDeep: "#0b3526"
    readonly property color feltPlate: "#a6062117"
    readonly property color feltLine: "#38fbf6e9"
    readonly property color textOnFelt: "#fbf6e9"
    readonly property color mutedOnFelt: "#bfd8ca"

    // Panels, and what is drawn on them.
    readonly property color cream: "#faf4e4"
    readonly property color creamSunken: "#efe5cc"
    readonly property color ivory: "#fffdf7"
    readonly property color hairline: "#e0d4b6"
    readonly property color ink: "#1b2b24"
    readonly property color inkMuted: "#58655d"

    readonly property color gold: "#e9b949"
    readonly property color goldLight: "#f6d47c"
    readonly property color goldDeep: "#b9862a"
    // Gold that can be read on cream.
    readonly property color goldInk: "#805a0c"
    readonly property color danger: "#b3302b"
    readonly property color success: "#1c7049"
    readonly property color dim: "#b304140e"
    readonly property color pressTint: "#1a1b2b24"

    readonly property int captionSize: 13
    readonly property int bodySize: 16
    readonly property int headingSize: 18
    readonly property int titleSize: 23
    readonly property int displaySize: 34

    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 24

    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int radiusLarge: 24

    readonly property int touchSize: 48
    readonly property int buttonHeight: 52
    readonly property int rowHeight: 56
    readonly property int iconSize: 24
    readonly property int dialogWidth: 400

    readonly property real disabledOpacity: 0.45
    // Milliseconds, for feedback that no game logic waits for.
    readonly property int quick: 110
}
