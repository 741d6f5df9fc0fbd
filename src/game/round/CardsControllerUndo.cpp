// Within a turn the human can take back the melds, newest first. A draw from the stock and a discard are final.
#include "game/debug/Loggy.h"
#include "game/players/HumanController.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{

void CardsController::SaveLastHumanMove(CardSpan cards)
{
    Loggy::Persistence("SaveUndoAction_Cards: {}", GetCardsCode(cards));
    // The cards are copied, since the span belongs to the caller and the move must last until it
    // is undone or the list is cleared.
    _lastHumanMoves.push_back({.cards = {cards.begin(), cards.end()}});
    ToggleUndoButton(true);
}

void CardsController::SetFistChainHumanMoveAsUsingTopDiscardCard(CardView& topDiscard)
{
    // The pile can be bought only in the Draw state, so the buy belongs to the first meld of the
    // turn. That meld must already be saved, or at() throws.
    _lastHumanMoves.at(0).topCardWhenBuyingFromDiscard = &topDiscard;
}

// Every later meld of the turn takes the pile again and finds it empty, which must not erase the first take.
void CardsController::SetLastHumanMoveAsDiscardBuy(CardSpan discards)
{
    if (!RoundController::IsCurrentPlayerHuman() || _lastHumanMoves.empty())
        return;
    HumanMove& move = _lastHumanMoves.back();
    // The top card is left out because it already belongs to the meld and returns by another way.
    // From a pile of Five, Nine, King with the King melded, only the Five and the Nine are noted.
    std::ranges::remove_copy(discards, std::back_inserter(move.discardCards), move.topCardWhenBuyingFromDiscard);
}

void CardsController::ToggleUndoButton(bool toggle)
{
    // Hiding the button also forgets the moves. During the tutorial the list is kept in the same
    // way, but the button itself is left alone.
    if (!toggle)
        _lastHumanMoves.clear();
    if (!Presentation::Tutorial().IsRunning())
        Presentation::UndoButton().SetShown(toggle);
}

void CardsController::UndoLastHumanMove()
{
    CardsController* self = Instance();
    if (self && self->MayPlayCards() && !self->_lastHumanMoves.empty() && !Presentation::Tutorial().IsRunning())
        self->Undo();
}

void CardsController::Undo()
{
    ClearSelection();
    // A copy, because the next line removes the original from the list.
    const HumanMove move = _lastHumanMoves.back();
    RemoveLatestHumanMoveFromList();

    // The rest of the pile goes back before TakeOffTable returns its top card, so that this card
    // ends uppermost again.
    _human->ReturnCardsOnHandToDiscardPile(move.discardCards, move.topCardWhenBuyingFromDiscard);
    TakeOffTable(move);
    ReviewHumanTeamLocks();
    _human->PlayViewChanges();

    // Taking back the buy gives the human the choice of draw again. The stage is saved afterwards
    // so that it records the state the turn has returned to.
    if (move.topCardWhenBuyingFromDiscard)
        _human->StateManager->SetState(TurnState::Draw);
    GamePersistence::SaveHumanStage(PlayerStateManager::CurrentGameState());
}

void CardsController::TakeOffTable(const HumanMove& move)
{
    Team& team = *_human->team;
    // Found before the loop, while the first card still lies in the meld. All cards of one move
    // belong to the same meld.
    Meld& meld = *move.cards.front()->CurrentMeld;
    for (CardView* card : move.cards)
    {
        std::erase(meld.Cards, card);
        RoundScoreController::Live().DecrementMeldPoints(team.id, *card);
        if (card == move.topCardWhenBuyingFromDiscard)
            PlaceCardOnDiscardPile(*card, false, _human);
        else
            _human->AddCardToHand(*card, {.animate = true});
    }

    // A move that only added cards leaves the older ones in place, so the view is withdrawn only
    // when nothing remains.
    if (!meld.HasCards())
    {
        team.RetractMeldView(meld.GetRank());
        meld.MeldSlotView = nullptr;
    }
    GamePersistence::SaveMeldOnHand(_human->seat, meld.GetRank());
}

void CardsController::RemoveLatestHumanMoveFromList()
{
    _lastHumanMoves.pop_back();
    if (_lastHumanMoves.empty())
        ToggleUndoButton(false);
}

void CardsController::ReviewHumanTeamLocks()
{
    Team& team = *_human->team;
    team.canastaLocked = !team.HasCanasta();

    std::size_t meldedThisTurn = 0;
    for (const HumanMove& move : _lastHumanMoves)
        meldedThisTurn += move.cards.size();
    // The partnership is unopened when all its melded cards come from this turn. With moves of 3
    // and 4 cards left, 7 on the table means locked, while 10 means that 3 were there before. This
    // needs the undone move to be gone from both the list and the table.
    team.startingPlayLocked = team.GetMeldedCards().size() == meldedThisTurn;

    // After a draw from the stock the minimum waits for the discard. After a buy it decides who has the pile.
    const bool boughtPile = !_lastHumanMoves.empty() && _lastHumanMoves.front().topCardWhenBuyingFromDiscard;
    _human->isMinimumLockMomentarilyWavered = team.startingPlayLocked && boughtPile;
    if (_human->isMinimumLockMomentarilyWavered)
        _human->CheckIfMinimumStartingPlayIsMet(false, true);
}

} // namespace Canasta
