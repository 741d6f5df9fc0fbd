/*
 * Holds the numbers of one table layout, with defaults that a preset can override, and hands them
 * out ready for use. Percentages are divided by 100 on reading; offsets and widths are not
 * percentages and keep their value. The edge in a field's name decides the direction in which a
 * larger number moves the piece.
 */
#pragma once

namespace Canasta
{

/// A layout for one class of screens. Places are stored in percent of the screen, from the edge that they name, and
/// read as fractions.
struct PositionsConfig
{
    // The two piles stand symmetrically about the middle, at 40 and 60. Passed through
    // ScreenHelper::GetPositionFromLeft, 40 becomes 0.4 and ends a tenth of the screen's width
    // left of the centre.
    float stockPileLeftPercentage = 40, stockPileTopPercentage = 45;
    float discardPileLeftPercentage = 60, discardPileTopPercentage = 45;
    float leftHandLeftPercentage = 17, leftHandTopPercentage = 14;
    float topHandLeftPercentage = 50, topHandTopPercentage = 14;
    // Measured from the right edge, so the same 17 as for the left hand mirrors it. Raising it
    // moves the hand inwards, to the left.
    float rightHandTopPercentage = 14, rightHandRightPercentage = 17;
    float bottomHandBottomPercentage = 13, bottomHandLeftPercentage = 11;

    // These have no accessor below and are read directly, with no division by 100.
    float bottomHandOffsetX = 0.3f, bottomHandWidth = 0.3f, bottomHandWidthSqueezed = 0.3f;
    float topHandOffsetX = 0.3f, leftHandOffsetX = 0.3f, rightHandOffsetX = 0.3f;
    float topHandWidth = 0.3f, leftHandWidth = 0.3f, rightHandWidth = 0.3f;

    // By default this counter shares its pile's distance from the left and lies 4 percent of the
    // height lower, at 49 against 45.
    float stockPileCounterLeftPercentage = 40, stockPileCounterTopPercentage = 49;
    float leftHandCounterLeftPercentage = 17, leftHandCounterTopPercentage = 17;
    float topHandCounterLeftPercentage = 50, topHandCounterTopPercentage = 17;
    float rightHandCounterTopPercentage = 17, rightHandCounterRightPercentage = 17;
    // Counted from the bottom, a smaller number is lower: 7 puts the counter beneath the hand's
    // 13.
    float bottomHandCounterBottomPercentage = 7, bottomHandCounterLeftPercentage = 50;

    // With the defaults the rivals' melds start above the piles' 45 and ours below it, both with
    // the same left margin.
    float teamMeldUsLeftPercentage = 11, teamMeldUsTopPercentage = 57;
    float teamMeldThemLeftPercentage = 11, teamMeldThemTopPercentage = 25;
    float meldsWidth = 4.25f;

    // Fields must stay in percent. A preset that stored 0.4 here instead of 40 would be read as
    // 0.004, almost at the edge.
    float StockPileLeftPercentage() const { return stockPileLeftPercentage / 100; }
    float StockPileTopPercentage() const { return stockPileTopPercentage / 100; }
    float DiscardPileLeftPercentage() const { return discardPileLeftPercentage / 100; }
    float DiscardPileTopPercentage() const { return discardPileTopPercentage / 100; }
    float LeftHandLeftPercentage() const { return leftHandLeftPercentage / 100; }
    float LeftHandTopPercentage() const { return leftHandTopPercentage / 100; }
    float TopHandLeftPercentage() const { return topHandLeftPercentage / 100; }
    float TopHandTopPercentage() const { return topHandTopPercentage / 100; }
    float RightHandTopPercentage() const { return rightHandTopPercentage / 100; }
    float RightHandRightPercentage() const { return rightHandRightPercentage / 100; }
    float BottomHandBottomPercentage() const { return bottomHandBottomPercentage / 100; }
    float BottomHandLeftPercentage() const { return bottomHandLeftPercentage / 100; }
    float StockPileCounterLeftPercentage() const { return stockPileCounterLeftPercentage / 100; }
    float StockPileCounterTopPercentage() const { return stockPileCounterTopPercentage / 100; }
    float LeftHandCounterLeftPercentage() const { return leftHandCounterLeftPercentage / 100; }
    float LeftHandCounterTopPercentage() const { return leftHandCounterTopPercentage / 100; }
    float TopHandCounterLeftPercentage() const { return topHandCounterLeftPercentage / 100; }
    float TopHandCounterTopPercentage() const { return topHandCounterTopPercentage / 100; }
    float RightHandCounterTopPercentage() const { return rightHandCounterTopPercentage / 100; }
    float RightHandCounterRightPercentage() const { return rightHandCounterRightPercentage / 100; }
    float BottomHandCounterBottomPercentage() const { return bottomHandCounterBottomPercentage / 100; }
    float BottomHandCounterLeftPercentage() const { return bottomHandCounterLeftPercentage / 100; }
    float TeamMeldUsLeftPercentage() const { return teamMeldUsLeftPercentage / 100; }
    float TeamMeldUsTopPercentage() const { return teamMeldUsTopPercentage / 100; }
    float TeamMeldThemLeftPercentage() const { return teamMeldThemLeftPercentage / 100; }
    float TeamMeldThemTopPercentage() const { return teamMeldThemTopPercentage / 100; }
    // Returned undivided, unlike the accessors above: 4.25 stays 4.25.
    float MeldsWidth() const { return meldsWidth; }
};

} // namespace Canasta
