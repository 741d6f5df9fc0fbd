/*
 * Plays a computer's turn as a chain of states. The draw handler takes a card, lays what it may
 * and moves on to the discard, whose handler moves on to the last state; there FinishTurn is
 * handed to PlayViewChanges. Each handler runs the base class's first, and once the round is over
 * nothing more is drawn or discarded.
 */
#include "support/game/ScriptedPlayer.h"

#include "game/cards/MeldUtils.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"

namespace Testing
{

using namespace Canasta;

void ScriptedPlayer::StateOnEnterDrawEvent()
{
    PlayerController::StateOnEnterDrawEvent();
    if (RoundController::IsRoundOver())
        return;

    CardView* card = CardsController::Live().DrawStockCardOnBeginningOfTurn(*this);
    if (!card)
        return StateManager->SetState(TurnState::AfterDiscard);
    AddCardToHand(*card, {.animate = true, .waitForAnimation = true});
    LayNaturals();
    LayWildCards();
    StateManager->SetState(TurnState::BeforeDiscard);
}

void ScriptedPlayer::LayNaturals()
{
    // Melds are chosen first and laid afterwards, because the opening minimum counts them
    // together: at a minimum of 50, melds of 30 and 15 stay in the hand. The hand keeps its size
    // meanwhile, so MayLay gets the running total. With 8 cards and the canasta locked it allows
    // 6.
    std::vector<Meld*> melds;
    int cards = 0;
    int points = 0;
    for (Meld& meld : MeldsOnHand)
    {
        const int needed = team->MeldsOnTable[meld.GetRank()].HasCards() ? 1 : 3;
        if (CardUtils::IsJokerDeuceOrThree(meld.GetRank()) || meld.Count() < needed || !MayLay(cards + meld.Count()))
            continue;
        melds.push_back(&meld);
        cards += meld.Count();
        points += RoundScoreController::GetMeldValue(meld);
    }

    if (team->startingPlayLocked && points < team->minimumPlayValue)
        return;
    team->startingPlayLocked = false;
    for (Meld* meld : melds)
        meld->PlayMeldInHand(*this);
}

void ScriptedPlayer::LayWildCards()
{
    // Four naturals and three wild cards make the seven of a canasta, and wild cards never
    // outnumber naturals.
    for (CardView* wild : MeldUtils::GetWildCards(CardsInHand))
        for (Meld& meld : team->MeldsOnTable)
            if (MeldUtils::GetNaturalCardsCount(meld.Cards) >= 4 && MeldUtils::GetWildCardsCount(meld.Cards) < 3 &&
                MayLay(1))
            {
                meld.PlayCardOnTable(*wild, true);
                break;
            }
}

void ScriptedPlayer::StateOnEnterBeforeDiscardEvent()
{
    PlayerController::StateOnEnterBeforeDiscardEvent();
    if (!RoundController::IsRoundOver())
    {
        // The hand must not be empty here. A wild card counts as the whole hand, so it goes only
        // when no natural card is left.
        CardView* loneliest = std::ranges::min(CardsInHand, {}, [this](const CardView* card) {
            return CardUtils::IsWildCard(*card) ? HandSize() : MeldsOnHand[card->GetRank()].Count();
        });
        DiscardCard(*loneliest, true);
        RemoveCardFromHand(loneliest, true, true);
    }
    StateManager->SetState(TurnState::AfterDiscard);
}

void ScriptedPlayer::StateOnEnterAfterDiscardEvent()
{
    PlayerController::StateOnEnterAfterDiscardEvent();
    PlayViewChanges([this] { FinishTurn(); });
}

} // namespace Testing
