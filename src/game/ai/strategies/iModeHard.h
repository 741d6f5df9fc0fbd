#pragma once

#include "game/ai/strategies/iMode.h"

namespace Canasta::AI_Strategies
{

/// Weighs the pile card by card, remembers what the next rival has picked up, keeps black threes as safe discards and
/// lays baits and traps. Its buying, its discards and its melding have a source file each.
class iModeHard final : public iMode
{
public:
    /// What a wild card in the pile is worth beyond its points, to anybody.
    static constexpr int BUY_DISCARD_WILD_BONUS = 50;
    /// What a black three in the pile is worth to a player with a few good discards, and to one with none.
    static constexpr int BLACK_THREE_VALUE_REGULAR = 10;
    static constexpr int BLACK_THREE_VALUE_NEEDED = 40;

    static bool GameIsAboutToEnd(const AIController& ai);
    static bool ShouldPrioritizeGoingOut(const AIController& ai);
    /// How strongly the player wants the round to end, from 1 to 7.
    static float GetDriveToGoOut(const AIController& ai);
    /// By the scores that the card last got.
    static bool IsGoodDiscard(const CardView* card) { return card->discardPoints1 >= 0 || card->discardPoints0 > 0; }
    static int GetGeneralDiscardPileValueToRival(const AIController& ai);

    bool ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard& analysis) override;

    CardList EvaluateDiscardOptions(AIController& ai) override;
    void EvaluateCardAsDiscard(AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                               const PerRank<Meld>& playerMelds) override;
    CardView& DetermineDiscardCard(AIController& ai) override;

    void EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards) override;
    bool DetermineGeneralOpennessStrategy(const AIController& ai) override;
    void DetermineWildPolicy(AIController& ai) override;
    bool ShouldOpenMeld(AIController& ai, Meld& meld) override;
    bool ShouldMakeCanastaNow(AIController& ai, PotentialCanasta potentialCanasta, bool onTable,
                              int numWildCardsNeeded) override;
    void TryToBreakMinimumWithWilds(AIController& ai) override;
    void AdjustNewMeld(const AIController& ai, Meld& meld, const CardView* mandatoryCard) override;

private:
    /// The cards of the next rival's hand that everybody has seen, as of the latest scoring.
    CardList _visibleOnRivalHands;
};

} // namespace Canasta::AI_Strategies
