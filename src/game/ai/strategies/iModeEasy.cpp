/*
 * Plays by chance and a few fixed rules, without scoring any card. Once the player has opened, a
 * random draw decides on the pile; discards are random naturals, and the round phase decides when
 * held cards and small melds reach the table.
 */
#include "game/ai/strategies/iModeEasy.h"

#include "engine/core/Random.h"
#include "game/ai/AIController.h"
#include "game/ai/strategies/SharedStrategy.h"
#include "game/cards/MeldUtils.h"

namespace Canasta::AI_Strategies
{

bool iModeEasy::ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard&)
{
    return !ai.HasOpened() || Engine::Random().Range(0, 2) == 0;
}

CardView& iModeEasy::DetermineDiscardCard(AIController& ai)
{
    // The result indexes the list directly, so Range must exclude its upper bound.
    if (const CardList naturals = MeldUtils::GetNaturalCards(ai.CardsInHand); !naturals.empty())
        return *naturals.begin()[Engine::Random().Range(0, static_cast<int>(naturals.size()))];
    // Reached with wild cards only: a two goes before a Joker.
    return *ai.MeldsOnHand[ai.MeldsOnHand[Rank::Two].HasCards() ? Rank::Two : Rank::Joker].Cards.at(0);
}

void iModeEasy::EvaluateIfCardsShouldBePlayedOnTableMelds(AIController& ai, CardSpan viableCards)
{
    const bool play = SharedStrategy::IsRoundRunningOut(ai);
    if (ai.roundPhase == RoundPhase::GoingOut)
        ai.Log(LogTypeAI::PlayTable, "(EASY) Round phase if goingOut, play everything!");
    else if (play)
        ai.Log(LogTypeAI::PlayTable, "(EASY) Clear all card to be played on table");

    // The flag is written both ways, so a true left from before is cleared.
    for (CardView* card : viableCards)
        card->clearToPlayOnTable = play;
}

bool iModeEasy::DetermineGeneralOpennessStrategy(const AIController& ai)
{
    return !ai.HasOpened() || ai.roundPhase > RoundPhase::Mid_RivalLead;
}

void iModeEasy::DetermineWildPolicy(AIController& ai)
{
    SharedStrategy::DetermineSimpleWildPolicy(ai);
}

bool iModeEasy::ShouldOpenMeld(AIController& ai, Meld& meld)
{
    // After the opening, a meld of just the minimum size stays in hand.
    return !ai.HasOpened() || meld.Count() > MeldUtils::MinimumCards;
}

void iModeEasy::TryToBreakMinimumWithWilds(AIController& ai)
{
    ai.RevokeTemporarilyMeldedWilds(false);
}

} // namespace Canasta::AI_Strategies
