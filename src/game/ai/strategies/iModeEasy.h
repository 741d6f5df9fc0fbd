#pragma once

#include "game/ai/strategies/iMode.h"

namespace Canasta::AI_Strategies
{

/// Takes the pile on the toss of a coin, discards any natural, and sits on its cards until the round runs out.
class iModeEasy final : public iMode
{
public:
    bool ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard&) override;
    CardList EvaluateDiscardOptions(AIController&) override { return {}; }
    void EvaluateCardAsDiscard(AIController&, CardView&, const PerRank<Meld>&, const PerRank<Meld>&) override {}
    CardView& DetermineDiscardCard(AIController& ai) override;
    void EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards) override;
    bool DetermineGeneralOpennessStrategy(const AIController& ai) override;
    void DetermineWildPolicy(AIController& ai) override;
    bool ShouldOpenMeld(AIController& ai, Meld& meld) override;
    bool ShouldMakeCanastaNow(AIController&, PotentialCanasta, bool, int) override { return true; }
    void TryToBreakMinimumWithWilds(AIController& ai) override;
    void AdjustNewMeld(const AIController&, Meld&, const CardView*) override {}
};

} // namespace Canasta::AI_Strategies
