// What the human's presses, drags and taps do in each state of the turn.
#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/players/HumanController.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{
namespace
{

using Presentation::Refuse;

// Compared with the time since the press, in whatever unit Engine::Time() counts: a press held at
// least this long becomes a drag.
constexpr double StartDragThreshold = 0.0025;

bool IsState(TurnState state)
{
    return PlayerStateManager::CurrentGameState() == state;
}

// The tutorial moves on before the play is made, so that the table lays the cards out for its next step.
bool LayCards(CardSpan cards, const Meld* tapped, const DiscardPileController* pile)
{
    ITutorial& tutorial = Presentation::Tutorial();
    // Cards without a natural one cannot start a meld, so they need a meld that was tapped. The
    // tutorial step moves on only when that meld is of Eights.
    if (MeldUtils::GetNaturalCardsCount(cards) == 0)
    {
        if (!tapped)
            return Refuse(MessageOK::InvalidMeld_NumberOfWilds1);
        if (tapped->GetRank() == Rank::Eight)
            tutorial.AdvanceFrom(TutorialState::first_addMeld);
        return MeldUtils::TryMeldCards(cards, tapped, pile);
    }

    // In the Draw state the selection holds the top of the pile, as BuyPileWithMeld has checked,
    // so this tells a buy from a meld made later in the turn.
    const bool takesPile = IsState(TurnState::Draw);
    // A selection of this size that has a natural card goes down as a new meld, and the tapped
    // meld is not passed on. Only smaller selections are added to it.
    if (std::ssize(cards) >= MeldUtils::MinimumCards)
    {
        tutorial.AdvanceFrom(takesPile ? TutorialState::second_playMeld : TutorialState::first_playMeld);
        return MeldUtils::TryToCreateNewMeldOnTable(cards, pile);
    }
    if (!takesPile)
        tutorial.AdvanceFrom(TutorialState::third_formCanasta);
    return MeldUtils::TryMeldCards(cards, tapped, pile);
}

} // namespace

// A restored turn is in its state while the cards still travel, but has no end to call until it has begun.
bool CardsController::IsHumanToPlay() const
{
    return RoundController::IsCurrentPlayerHuman() && !RoundController::IsRoundOver() &&
           !GamePersistence::IsPersistenceHumanLoading() &&
           (IsState(TurnState::Draw) || IsState(TurnState::BeforeDiscard));
}

void CardsController::OnPointerDown(CardView& card)
{
    // The press is only noted here. Update turns it into a drag once it has lasted long enough,
    // and a press during a drag is ignored so that the card the drag began on stays the same.
    if (_isDragging || !_human)
        return;
    _mouseDownCard = &card;
    _mouseDownTime = Engine::Time().Now();
}

void CardsController::Update()
{
    // The press time stays set while the drag goes on, so this calls SetDragging(true) on later
    // frames too, and its test for an unchanged value makes those calls do nothing.
    if (_mouseDownTime && Engine::Time().Now() - *_mouseDownTime >= StartDragThreshold)
        SetDragging(true);
}

void CardsController::SetDragging(bool dragging)
{
    if (dragging == _isDragging)
        return;
    // The flag changes after the handler has run, so inside OnDragBegin _isDragging still reads
    // false.
    dragging ? OnDragBegin() : OnDragEnd();
    _isDragging = dragging;
}

void CardsController::OnDragBegin()
{
    if (!_mouseDownCard)
        return;
    const Rank rank = _mouseDownCard->GetRank();
    // The group is fixed when the drag begins. OnPointerEnter reacts only to cards in it, so one
    // drag never gathers cards of two ranks.
    _cardsSelecting = _human->GetHumanHandView().GetCardsOfRank(rank);
    OnSelectCard(*_mouseDownCard);
    _human->ExpandSelectedCards(rank);
}

// Selects the group from its first card up to the one under the finger, and no further.
void CardsController::OnPointerEnter(CardView& card)
{
    if (!_isDragging || !Contains(_cardsSelecting, &card))
        return;

    // A copy, since the tutorial ends the drag as soon as its cards are selected.
    bool wanted = true;
    for (CardView* member : CardList(_cardsSelecting))
    {
        // OnSelectCard flips a card's selection, so it is called only where the highlight differs
        // from what is wanted. When the finger enters the third of four cards, the first three
        // should be lit and the fourth dark. Moving back to the second then drops the third.
        if (member->IsHighlighted() != wanted)
            OnSelectCard(*member);
        wanted &= member != &card;
    }
}

void CardsController::OnPointerUp()
{
    // Without this the next Update would find the old press time and begin a drag with no finger
    // down.
    _mouseDownTime.reset();
    SetDragging(false);
}

void CardsController::OnPointerClick(CardView& card)
{
    if (!_human)
        return;
    // A tap that ends in the frame after it began must not turn into a drag as well, which would undo it.
    _mouseDownTime.reset();
    OnSelectCard(card);

    // Tapping the first card of a group to unselect it drops the rest of the group as well. If
    // three Kings are lit, a tap on the first clears all three, while a tap on the second clears
    // only that one.
    const CardList group = _human->GetHumanHandView().GetCardsOfRank(card.GetRank());
    if (!group.empty() && group.front() == &card && !card.IsHighlighted())
        for (CardView* member : CardsWhere(group, std::mem_fn(&CardView::IsHighlighted)))
            OnSelectCard(*member);
    _cardsSelecting.clear();
    _human->ExpandSelectedCards(card.GetRank());
}

void CardsController::OnSelectCard(CardView& card)
{
    // Both drags and taps pass through here, so this one test keeps them from changing the
    // selection outside the human's turn.
    if (!IsHumanToPlay())
        return;

    // After a draw from the stock the state remains Draw until the card has finished moving. The
    // flag closes that gap, so neither the next stock card nor the discard can be picked
    // meanwhile.
    const bool mayDraw = IsState(TurnState::Draw) && !_drawingFromStock;
    if (mayDraw && !_stockPileCards.empty() && &card == _stockPileCards.back())
        OnSelectStock();
    else if (Contains(_human->CardsInHand, &card) || (mayDraw && &card == GetTopOfDiscardPile()))
        _selection.UpdateCurrentSelection(card);
}

void CardsController::OnSelectStock()
{
    if (!MayPlayCards() || !IsState(TurnState::Draw))
        return;

    ClearSelection();
    Loggy::Mechanic("{} | bought from stock.", _human->seat);
    // Set before the draw and cleared just before the state changes, so there is no moment at
    // which a second card could be drawn.
    _drawingFromStock = true;
    DrawStockCardMidPlay();
    // The stage is saved as BeforeDiscard although the state is still Draw, so a game left during
    // the animation is recorded with its draw already made.
    GamePersistence::SaveHumanStage(TurnState::BeforeDiscard);
    _human->PlayViewChanges([this] {
        _drawingFromStock = false;
        _human->StateManager->SetState(TurnState::BeforeDiscard);
    });
}

void CardsController::OnSelectDiscardPile()
{
    if (!MayPlayCards())
        return;
    // The same tap discards after the draw, but before it selects the top card, which
    // BuyPileWithMeld then requires among the melded cards. An empty pile has no top card, and the
    // tap does nothing.
    if (IsState(TurnState::BeforeDiscard))
        DiscardSelectedCard();
    else if (CardView* top = GetTopOfDiscardPile())
        _selection.UpdateCurrentSelection(*top);
}

void CardsController::DiscardSelectedCard()
{
    if (GetCurrentCardSelection().size() != 1)
        return;

    ForceDisableCardsExpansion();
    // A refused discard still has its queued view changes played, but the turn goes on. The
    // selection is cleared last because the card is read from it here.
    if (_human->DiscardCard(*GetCurrentCardSelection().front(), true))
        _human->PlayViewChanges([this] { _human->FinishTurn(); });
    else
        _human->PlayViewChanges();
    ClearSelection();
}

void CardsController::OnSelectMeld(const Meld* meld)
{
    if (!MayPlayCards() || GetCurrentCardSelection().empty())
        return;

    // Held as a list of its own, so that changes to the selection during the play cannot alter the
    // cards being laid.
    const CardList cards = GetCurrentCardSelection();
    if (IsState(TurnState::Draw))
        BuyPileWithMeld(cards, meld);
    else
        MeldAfterDraw(cards, meld);
    ClearSelection();
}

void CardsController::BuyPileWithMeld(const CardList& cards, const Meld* meld)
{
    CardView* top = GetTopOfDiscardPile();
    // This test must come first. With an empty pile top is null and is not among the cards, so the
    // play is refused before the next test dereferences it.
    if (!Contains(cards, top))
        Refuse(MessageOK::StartTurnByBuying);
    else if (CardUtils::IsJokerDeuceOrThree(*top))
        Refuse(MessageOK::DiscardBlocked);
    else if (LayCards(cards, meld, &_discardPile))
    {
        // The pile is touched only after the meld has been accepted, so a refused meld leaves both
        // the pile and the Draw state as they were.
        TryToDrawFromDiscard(*top);
        _human->StateManager->SetState(TurnState::BeforeDiscard);
        GamePersistence::SaveHumanStage(TurnState::BeforeDiscard);
        _human->PlayViewChanges();
    }
}

// A partnership that has not opened gets only the top card, on trial, until its melds reach the minimum.
void CardsController::TryToDrawFromDiscard(CardView& topCard)
{
    _human->DrawTopDiscardCard(topCard, _discardPile, _human->team->startingPlayLocked);
    if (_human->CheckIfMinimumStartingPlayIsMet(false, false))
        DrawDiscardPile(false);
    else
        _human->isMinimumLockMomentarilyWavered = true;
}

void CardsController::MeldAfterDraw(const CardList& cards, const Meld* meld)
{
    const bool boughtPile = !_human->boughtFromStock;
    if (!LayCards(cards, meld, boughtPile ? &_discardPile : nullptr))
        return;

    // After a buy on trial, each further meld tests the minimum again, and the one that reaches it
    // brings in the rest of the pile.
    if (boughtPile && _human->CheckIfMinimumStartingPlayIsMet(false, false))
        DrawDiscardPile(false);
    _human->CheckIfRoundWasWon(true);
    GamePersistence::SaveHumanStage(TurnState::BeforeDiscard);
    // The test for being out of moves waits until the cards have come to rest, so that any taking
    // back is seen as a separate move.
    _human->PlayViewChanges([this] { TakeBackIfOutOfMoves(); });
}

// With no card left to discard, nothing else would ever test the minimum.
void CardsController::TakeBackIfOutOfMoves()
{
    // The order matters: the check for a failed opening is made only once the hand is empty and
    // the partnership is still locked.
    if (_human->CardsInHand.empty() && _human->team->startingPlayLocked && _human->CheckIfFailedToBreakMinimum())
        _human->PlayViewChanges();
}

void CardsController::ForceDisableCardsExpansion() const
{
    if (_human)
        _human->DisableCardsExpansion();
}

void CardsController::SetHumanDrawHighlight(bool value)
{
    _table.GetStockPile().ToggleBorderHighlight(value);
    // With a Two on top, for instance, the stock lights up and the discard pile stays dark, since
    // that card cannot be taken.
    _discardPile.SetBorderHighlight(value && _discardPile.UpperCardIsNatural());
}

void CardsController::SetDiscardInteractable(bool value)
{
    _discardPile.SetDiscardInteractable(value);
}

void CardsController::SetStockInteractable(bool value)
{
    // Only the last card of the list, the next to be drawn, reacts to input.
    if (!_stockPileCards.empty())
        _stockPileCards.back()->SetInteractable(value);
}

void CardsController::SetHumanTeamMeldsInteractable(bool enable)
{
    _table.SetMeldsInputInteractable(enable);
    // While the tutorial stands at this step the melds keep the input setting they have, and only
    // the table's own switch follows the argument.
    if (!Presentation::Tutorial().IsAt(TutorialState::first_addMeld))
        MeldUtils::SetHumanTeamMeldsInteractable(enable);
}

} // namespace Canasta
