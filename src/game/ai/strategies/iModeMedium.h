#pragma once

#include "game/ai/strategies/iMode.h"

namespace Canasta::AI_Strategies
{

/// Lays down every meld and completes every canasta that it can, and discards with an eye on both tables. It judges the
/// pile by its size alone, and overlooks it half of the time.
class iModeMedium final : public iMode
{
public:
    bool ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard& analysis) override;
    CardList EvaluateDiscardOptions(AIController& ai) override;
    void EvaluateCardAsDiscard(AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                               const PerRank<Meld>& playerMelds) override;
    CardView& DetermineDiscardCard(AIController& ai) override;
    void EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards) override;
    bool DetermineGeneralOpennessStrategy(const AIController& ai) override;
    void DetermineWildPolicy(AIController& ai) override;
    bool ShouldOpenMeld(AIController& ai, Meld&) override;
    bool ShouldMakeCanastaNow(AIController&, PotentialCanasta, bool, int) override { return true; }
    void TryToBreakMinimumWithWilds(AIController& ai) override;
    void AdjustNewMeld(const AIController&, Meld&, const CardView*) override {}
};

} // namespace Canasta::AI_Strategies
