#pragma once

#include "table/effects/Nameplate.h"
#include "table/holders/CardHolder.h"

namespace Canasta
{

/// A computer player's hand: a straight row, face down, that tightens as it grows.
///
/// The model registers a card for removal the moment it takes it, long before the card's move plays. The hand keeps its
/// layout until the last such card has left.
class HandView : public CardHolder, public IHandView
{
public:
    HandView(Seat seat, Nameplate& nameplate) : HandView(seat, nameplate, false) {}

    /// The step between neighbours in the row.
    float offsetX = 0.16f;
    /// These two count only while all cards are shown face up, for development.
    bool invertSortingOrder = false;
    float cardsScale = 1;

    void SetupPositionsAndSizes() override;

    /// The card is only noted, until the next animated add sorts it in.
    void AddCard(CardView& card) override { AddOnce(_unsortedCards, &card); }
    Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation) override;
    void RemoveCard(CardView& card) override;
    void AdjustCardPosition(bool skipLastAdded) override;

    void RegisterCardToBeRemoved(CardView& card) override;
    void RegisterCardsToBeRemoved(CardSpan cards);

protected:
    HandView(Seat seat, Nameplate& nameplate, bool setFaceUp);

    void ShowCount(std::size_t count) override { _nameplate.SetCount(count); }
    virtual bool IsSortedIn(const CardView& card) const { return Contains(_currentCards, &card); }
    virtual void SortIn(CardView& card);
    /// Forgets the card's notes, and closes the hand up unless more cards are about to leave.
    void CloseUpAfter(CardView& card);

    float _width = 0;

private:
    void SortCards();
    bool IsOpenSideHand() const;

    Seat _seat;
    Nameplate& _nameplate;
    CardList _unsortedCards;
    CardList _cardsToBeRemoved;
};

} // namespace Canasta
