// Nobody may go out before the partnership has a canasta, and black threes are melded only in going out.
#pragma once

#include "engine/scene/Component.h"
#include "game/cards/Team.h"
#include "game/players/PlayerStateManager.h"

#include <memory>

namespace Canasta
{

class DealerController;
class DiscardPileController;

/// How a card comes into a hand.
struct HandArrival
{
    bool animate = false;
    /// The card is only held until the take of the pile is confirmed.
    bool virtualDraw = false;
    bool waitForAnimation = false;
    /// Set while the dealer moves the cards.
    DealerController* dealer = nullptr;
};

/// What the going-out rule must know of a play besides its cards.
struct PlayContext
{
    /// The meld that the cards join, on the table or in the hand; null for a new one.
    const Meld* meld = nullptr;
    /// Set for every play of a turn whose draw was the pile, which may still have cards to give.
    const DiscardPileController* collectFromDiscard = nullptr;
    bool discarding = false;
    /// The caller knows that the play completes a canasta.
    bool canastaGuarantee = false;
};

/// One seat's hand and the rules that hold for every player. A subclass does the work of each state of its turn.
class PlayerController : public Engine::Component
{
public:
    explicit PlayerController(Seat playerSeat,
                              std::unique_ptr<PlayerStateManager> stateManager = std::make_unique<AIStateManager>());

    virtual bool IsHuman() const { return false; }
    void SitDown(Team& partnership, IHandView& hand, Difficulty level);
    int HandSize() const { return static_cast<int>(CardsInHand.size()); }

    /// Adds the card to the hand and to the hand meld of its rank, and queues its move.
    virtual void AddCardToHand(CardView& card, HandArrival how);
    /// The flags, and a null card, are for a player that removes cards from its hand melds in a second step.
    virtual void RemoveCardFromHand(CardView* card, bool removeCardsThatWereMarkedAsPlayed, bool removeFromValidMelds);
    virtual void DrawTopDiscardCard(CardView& topCard, DiscardPileController& discardPile, bool addVirtual);
    virtual void OnBuyFromDiscardPile(CardSpan cards, bool virtualDraw);
    /// Puts the card on the pile, but leaves it to the subclass to take it from the hand. False when it is refused.
    virtual bool DiscardCard(CardView& card, bool waitForAnimation);

    /// Lays down the red threes of the dealt hand and replaces them from the stock.
    void CheckRedThreeAtStart();
    void ReDrawRedThreeCallback(CardView& card);

    /// Whether the going-out rule allows these cards to be played.
    bool CheckFinalPlay(CardSpan entryCards, PlayContext play);
    /// Marks the round over when this player has gone out or the stock is empty.
    virtual bool CheckIfRoundWasWon(bool advanceStateAutomatically);
    virtual bool CheckIfMinimumStartingPlayIsMet(bool popup, bool completeCheck);
    virtual bool IsDiscardPileFrozenForUs() const;
    bool IsDiscardPileFrozenForThem() const;
    /// As the others judge it, from the cards that they have seen.
    bool IsVisiblyCloseToGoingOut() const;

    /// Ends the turn, or has the round scored if it is over.
    void FinishTurn();

    /// A card that arrives in a meld raises the partnership's points counter.
    void RegisterCardViewChange(CardView& card, ICardHolder& newHolder, bool animate, bool waitForAnimation);
    void RegisterCardHolderChangeInstantly(CardView& card, ICardHolder& newHolder);
    void RegisterCardToBeRemoved(CardView& card);
    void RegisterCardsToBeRemoved(CardSpan cards);
    virtual void PlayViewChanges(Engine::Action onCompleteCallback = {});

    const Seat seat;
    const std::unique_ptr<PlayerStateManager> StateManager;
    // These three are set when the round seats its players.
    Team* team = nullptr;
    IHandView* handView = nullptr;
    /// Means nothing for the human.
    Difficulty difficulty = Difficulty::Hard;

    CardList CardsInHand;
    /// The same cards by rank.
    PerRank<Meld> MeldsOnHand = Meld::OnePerRank();
    /// Taken from the pile on trial, while the partnership has yet to show that it may.
    CardList cardsVirtuallyDrawn;
    CardList redThreesVirtuallyDrawn;
    /// How many of each rank it has discarded this round. Jokers, Twos and Threes are not counted.
    PerRank<int> discardedCards{};
    /// The going-out rule accepts every play until the next draw.
    bool goingOutGuaranteed = false;

protected:
    void Awake() override;

    virtual void StateOnEnterPreDrawEvent();
    virtual void StateOnEnterDrawEvent();
    virtual void StateOnEnterBeforeDiscardEvent();
    /// Saves the position, so a subclass calls it once its turn is whole.
    virtual void StateOnEnterAfterDiscardEvent();

    void BecomeCurrentPlayer();
    void QueueMoveToHand(CardView& card, HandArrival how);

private:
    bool CheckGoingOutWithoutCanasta(CardSpan entryCards, PlayContext play, int fromHand);
    bool CheckBlackThrees(int playedCards, int left) const;
};

} // namespace Canasta
