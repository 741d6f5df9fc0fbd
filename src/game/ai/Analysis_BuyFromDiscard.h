#pragma once

namespace Canasta
{

/// Whether a computer player could take the discard pile this turn, and at what cost.
struct Analysis_BuyFromDiscard
{
    bool canBuy = false;
    /// The top card would join the partnership's table meld of its rank.
    bool playingMeldOnTable = false;
    /// Taking the pile would leave no choice but to go out.
    bool isGoingOutMove = false;
    /// The partnership has not opened, so the pile must come with a play that reaches its minimum.
    bool requiresBreakingTroughMinimal = false;
    bool willBreakThoughMinimal = false;
    /// The wild cards that the planned melds take from the hand.
    int wildsNeeded = 0;

    bool OpensThePartnership() const { return requiresBreakingTroughMinimal && willBreakThoughMinimal; }
};

} // namespace Canasta
