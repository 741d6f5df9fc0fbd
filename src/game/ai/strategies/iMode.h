#pragma once

#include "game/cards/Meld.h"

namespace Canasta
{

class AIController;
struct Analysis_BuyFromDiscard;

namespace AI_Strategies
{

/// A rank with the cards that its canasta would have before any wild card is added.
struct PotentialCanasta
{
    Rank rank;
    CardSpan cards;
};

/// The judgements in which the levels differ. A seat gets a fresh strategy for each round.
class iMode
{
public:
    virtual ~iMode() = default;

    /// Asked only when the pile can be taken.
    virtual bool ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard& analysis) = 0;

    /// Scores the hand, and answers it with the best discard first. A level that keeps no scores answers nothing.
    virtual CardList EvaluateDiscardOptions(AIController& ai) = 0;
    /// Writes the card's scores: the higher they are, the better it is to discard.
    virtual void EvaluateCardAsDiscard(AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                                       const PerRank<Meld>& playerMelds) = 0;
    /// The hand must hold a card.
    virtual CardView& DetermineDiscardCard(AIController& ai) = 0;

    /// Sets `clearToPlayOnTable` on those naturals that should join their table melds now.
    virtual void EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards) = 0;
    /// Whether every valid hand meld may be laid down this turn, without a word from ShouldOpenMeld.
    virtual bool DetermineGeneralOpennessStrategy(const AIController& ai) = 0;
    /// Sets the player's `saveWildsForCanasta` and `spendWildsImmediately`.
    virtual void DetermineWildPolicy(AIController& ai) = 0;
    virtual bool ShouldOpenMeld(AIController& ai, Meld& meld) = 0;
    virtual bool ShouldMakeCanastaNow(AIController& ai, PotentialCanasta potentialCanasta, bool onTable,
                                      int numWildCardsNeeded) = 0;
    /// The chosen melds miss the opening minimum. It plays an opening of its own, or takes the lent wild cards back.
    virtual void TryToBreakMinimumWithWilds(AIController& ai) = 0;
    /// May shorten a hand meld that is about to be laid down, but not by the card just taken from the pile.
    virtual void AdjustNewMeld(const AIController& ai, Meld& meld, const CardView* mandatoryCard) = 0;
};

} // namespace AI_Strategies
} // namespace Canasta
