/*
 * Keeps the cards of the discard pile in order, with the top card last, and passes clicks on the
 * pile to CardsController. Each discarded card is put into the list at once, while its movement on
 * the table is queued through whoever discarded it. Taking the pile hands out the whole list, but
 * a computer can first look at a draw and confirm it later.
 */
#include "game/round/DiscardPileController.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/CardUtils.h"
#include "game/players/PlayerController.h"
#include "game/round/CardsController.h"
#include "game/round/DealerController.h"
#include "game/round/RoundController.h"

namespace Canasta
{

void DiscardPileController::Awake()
{
    _table.GetDiscardPile().SetOnClickAction([this] {
        // In the Draw state a click is dropped when the top card cannot be taken. In other states
        // it passes whatever lies on top, since the human may be discarding.
        if (PlayerStateManager::CurrentGameState() != TurnState::Draw || UpperCardIsNatural())
            CardsController::Live().OnSelectDiscardPile();
    });
}

void DiscardPileController::OnDiscardCard(CardView& card, bool animate, bool waitForAnimation, PlayerController* player,
                                          DealerController* dealer)
{
    _discardPile.push_back(&card);
    card.SetInteractable(false);
    card.visibleToPlayers = true;
    card.isMeldedOnTable = false;
    // The flag is only ever switched on here, so natural cards laid on a frozen pile do not free
    // it.
    _isDiscardPileFrozen |= CardUtils::IsWildCard(card);

    if (player)
    {
        player->RegisterCardToBeRemoved(card);
        player->RegisterCardViewChange(card, _table.GetDiscardPile(), animate, waitForAnimation);
    }
    else if (dealer)
        dealer->RegisterCardViewChange(card, _table.GetDiscardPile(), animate, waitForAnimation);
}

CardList DiscardPileController::OnDrawDiscardPile(bool virtualDraw)
{
    // A computer gets a copy and the pile stays whole until ConfirmVirtualDrawFromDiscard empties
    // it. For the human even a virtual draw empties the pile at once.
    if (virtualDraw && !RoundController::IsCurrentPlayerHuman())
        return _discardPile;
    return std::exchange(_discardPile, {});
}

void DiscardPileController::ConfirmVirtualDrawFromDiscard()
{
    _discardPile.clear();
    _isDiscardPileFrozen = false;
}

bool DiscardPileController::UpperCardIsNatural() const
{
    return !_discardPile.empty() && !CardUtils::IsJokerDeuceOrThree(*_discardPile.back());
}

void DiscardPileController::TestIntegrity() const
{
    const CardList shown = _table.GetDiscardPile().GetShownCards();
    if (shown.size() == _discardPile.size())
        return;

    Tessel::Debug::LogError("DISCARD PILE CORRUPTED");
    for (const CardView* card : _discardPile)
        Tessel::Debug::Log("     Card in LOGIC: " + card->GetShortName());
    for (const CardView* card : shown)
        Tessel::Debug::Log("     Card in VIEW: " + card->GetShortName());
}

} // namespace Canasta
