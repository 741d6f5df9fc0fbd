// What the rules need of the table on which a round is shown. The rules never read anything back from it, apart from
// the order of the human's cards during a drag.
#pragma once

#include "engine/routines/Routine.h"
#include "game/cards/CardView.h"

#include <string>

namespace Canasta
{

/// A place where cards lie.
class ICardHolder
{
public:
    virtual ~ICardHolder() = default;
    virtual bool IsMeldSlot() const { return false; }
};

/// The picture of one card. It starts face down and in no holder.
class ICardSprite
{
public:
    virtual ~ICardSprite() = default;

    virtual void SetFaceUp() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetSortOrder(float sortOrder, bool immediate, int minimalSortOrder) = 0;
    virtual void SetTutorialHighlight(bool value, int meldAdjust) = 0;

    /// These follow the card's own flags. To change one, call CardView::SetHighlight or SetInteractable.
    virtual void ShowHighlight(bool highlighted) = 0;
    virtual void EnableInput(bool interactable) = 0;

    virtual void ChangeHolderWithoutAnimation(ICardHolder& newHolder) = 0;
    /// Ends when the card has arrived, or at once unless it waits for the animation.
    virtual Engine::Routine ChangeHolder(ICardHolder& newHolder, bool animate, bool waitForAnimation) = 0;
};

/// Keeps CardView::isOnStockPile.
class IStockPileView : public virtual ICardHolder
{
public:
    virtual void AdjustCardPosition() = 0;
    /// Keeps exactly these cards, and destroys the sprites of its others.
    virtual void Force(CardSpan cards) = 0;
    virtual void ToggleCardCounterDisplay(bool shown) = 0;
    virtual void ToggleBorderHighlight(bool on) = 0;
};

/// Keeps CardView::isOnDiscardPile.
class IDiscardPileView : public virtual ICardHolder
{
public:
    virtual void SetOnClickAction(Engine::Action action) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void ToggleBorderHighlight(bool on) = 0;
    /// The cards that lie there now, which trail the model's while moves are queued.
    virtual CardList GetShownCards() const = 0;
};

class IHandView : public virtual ICardHolder
{
public:
    /// The card has left the model's hand, and its move is queued.
    virtual void RegisterCardToBeRemoved(CardView& card) = 0;
    virtual void AdjustCardPosition(bool skipLastAdded) = 0;
};

/// What the human's hand can do beyond the others. It makes the cards that arrive in it interactable.
class IHumanHandView
{
public:
    virtual ~IHumanHandView() = default;

    /// In the order in which they are shown.
    virtual CardList GetCardsOfRank(Rank rank) const = 0;
    virtual void ExpandCards(Rank rank) = 0;
    virtual void DisableCardsExpansion() = 0;
};

class IMeldSlotView : public virtual ICardHolder
{
public:
    bool IsMeldSlot() const final { return true; }
    /// The meld lives as long as the round.
    virtual void SetReference(Meld* meld) = 0;
};

/// One partnership's meld area. Its slots live as long as it does.
class ITeamMeldView
{
public:
    virtual ~ITeamMeldView() = default;

    virtual IMeldSlotView& CreateNewSlot(Meld& meld, bool expandImmediately) = 0;
    virtual void CreateNewVisualElement(IMeldSlotView& slot) = 0;
    virtual IMeldSlotView& GetRedThreeSlot() = 0;
    /// The red-three row has gained or lost a card.
    virtual void OnLayDownRedThree() = 0;
    virtual void RetractSlot(Rank rank) = 0;
    virtual void Reset() = 0;
};

/// The table of one round. It belongs to the round's scene, as does all that it hands out.
class ITable
{
public:
    virtual ~ITable() = default;

    /// Whether nobody is watching, so that nothing needs to wait for a card to travel.
    virtual bool IsInstant() const { return false; }
    /// Lays the table out for the device, before the deal.
    virtual void AwakeAtCommand() = 0;
    virtual Engine::Handle<ICardSprite> CreateCardSprite(CardView& card) = 0;

    virtual IStockPileView& GetStockPile() = 0;
    virtual IDiscardPileView& GetDiscardPile() = 0;
    virtual IHandView& GetHand(Seat seat) = 0;
    virtual IHumanHandView& GetHumanHand() = 0;
    virtual ITeamMeldView& GetMeldArea(TeamId team) = 0;

    /// Whether the meld area of the human's partnership takes taps.
    virtual void SetMeldsInputInteractable(bool interactable) = 0;
    /// "30/50" on the way to the opening minimum, then "55". Called in every frame of the counter's animation.
    virtual void ShowMeldPoints(TeamId team, const std::string& text) = 0;
    /// The sound of a card being played, for a restored round.
    virtual void PlayCardSound() = 0;
};

} // namespace Canasta
