/*
 * Passes the tutorial's wishes on to the live board view and cards controller: the first decides
 * what is highlighted, the second which piles take input, while hand cards are switched one by
 * one. Nothing is remembered here, so whatever a step opens needs a later call to close it.
 */
#include "table/tutorial/TutorialTable.h"

#include "game/players/HumanController.h"
#include "game/round/CardsController.h"
#include "table/board/BoardViewDeviceFitter.h"

namespace Canasta::TutorialTable
{
namespace
{

HumanController& Human()
{
    return *Engine::Handle(CardsController::Live().GetHumanController());
}

BoardViewDeviceFitter& Board()
{
    return BoardViewDeviceFitter::Live();
}

} // namespace

void ToggleStockPile(bool toggle)
{
    Board().GetStockPile().SetTutorialHighlight(toggle);
    CardsController::Live().SetStockInteractable(toggle);
}

void ToggleDiscardPile(bool toggle)
{
    Board().GetDiscardPile().SetTutorialHighlight(toggle);
    CardsController::Live().SetDiscardInteractable(toggle);
}

void ToggleMeldArea(bool toggle)
{
    Board().GetMeldArea(TeamId::Us).SetTutorialHighlight(toggle);
    CardsController::Live().SetHumanTeamMeldsInteractable(toggle);
}

void TogglePointsHighlight(bool toggle)
{
    Board().GetMeldArea(TeamId::Us).SetPointsHighlight(toggle);
}

// A rank without a slot view, or with one that is no tutorial selector, makes the cast null, and
// the call does nothing.
void ToggleMeldHighlight(Rank rank, bool toggle)
{
    if (auto* slot = dynamic_cast<ITutorialSelector*>(Human().team->MeldsOnTable[rank].MeldSlotView))
        slot->SetTutorialHighlight(toggle);
}

void CloseDiscardedCards()
{
    for (CardView* card : Board().GetDiscardPile().GetShownCards())
        card->SetInteractable(false);
}

void CloseHand()
{
    for (CardView* card : Human().CardsInHand)
    {
        card->SetInteractable(false);
        card->GetSprite().SetTutorialHighlight(false, 0);
    }
}

void OpenHandFor(Rank rank)
{
    for (CardView* card : Human().CardsInHand)
        card->SetInteractable(card->GetRank() == rank);
}

// Cards of other ranks lose input and arrow in the same pass, so asking for a new rank needs no
// CloseHand first.
void AskFor(Rank rank, int raise)
{
    OpenHandFor(rank);
    for (CardView* card : Human().CardsInHand)
        card->GetSprite().SetTutorialHighlight(card->GetRank() == rank, raise);
}

// Adds one arrow without touching input or other arrows; with no card of the rank it does nothing.
void PointAtLast(Rank rank)
{
    if (const CardList cards = Board().GetHumanHand().GetCardsOfRank(rank); !cards.empty())
        cards.back()->GetSprite().SetTutorialHighlight(true, 0);
}

} // namespace Canasta::TutorialTable
