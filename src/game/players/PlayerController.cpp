/*
 * Holds one seat's hand and applies the rules common to every seat. The lists of cards change at
 * once, whereas what the table shows is queued with ViewChangesController and waits for
 * PlayViewChanges. The state manager's events drive the virtual handlers subscribed in Awake.
 * CheckFinalPlay judges a play before it is made, and CheckIfRoundWasWon looks at the hand
 * afterwards; both read locks kept on the team.
 */
#include "game/players/PlayerController.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/DealerController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/GamePersistence.h"

#include <ranges>

namespace Canasta
{
namespace
{

using Presentation::Refuse;

bool IsRedThree(const CardView* card)
{
    return CardUtils::IsRedThree(*card);
}

// Only these cards leave the hand when played; those already on the table cost it nothing.
int CountNotOnTable(CardSpan cards)
{
    return static_cast<int>(std::ranges::count(cards, false, &CardView::isMeldedOnTable));
}

int CountSeen(const Meld& meld)
{
    return static_cast<int>(std::ranges::count_if(meld.Cards, &CardView::visibleToPlayers));
}

} // namespace

PlayerController::PlayerController(Seat playerSeat, std::unique_ptr<PlayerStateManager> stateManager)
    : seat(playerSeat), StateManager(std::move(stateManager))
{
}

// The handlers are virtual, so these subscriptions reach a subclass's overrides.
void PlayerController::Awake()
{
    StateManager->OnEnterStatePreDrawEvent.Subscribe(*this, &PlayerController::StateOnEnterPreDrawEvent);
    StateManager->OnEnterStateDrawEvent.Subscribe(*this, &PlayerController::StateOnEnterDrawEvent);
    StateManager->OnEnterStateBeforeDiscardEvent.Subscribe(*this, &PlayerController::StateOnEnterBeforeDiscardEvent);
    StateManager->OnEnterStateOnAfterDiscardEvent.Subscribe(*this, &PlayerController::StateOnEnterAfterDiscardEvent);
}

void PlayerController::SitDown(Team& partnership, IHandView& hand, Difficulty level)
{
    team = &partnership;
    handView = &hand;
    difficulty = level;
    partnership.Players.push_back(this);
}

void PlayerController::BecomeCurrentPlayer()
{
    RoundController::Live().CurrentPlayerPlaying = this;
}

void PlayerController::StateOnEnterPreDrawEvent()
{
    BecomeCurrentPlayer();
}

void PlayerController::StateOnEnterDrawEvent()
{
    BecomeCurrentPlayer();
    cardsVirtuallyDrawn.clear();
    goingOutGuaranteed = false;
    // For a seat that keeps the base check, this can enter AfterDiscard before it returns, so a
    // subclass must not assume that the state is still Draw.
    CheckIfRoundWasWon(true);
}

void PlayerController::StateOnEnterBeforeDiscardEvent()
{
    CheckIfRoundWasWon(false);
}

void PlayerController::StateOnEnterAfterDiscardEvent()
{
    CheckIfRoundWasWon(false);
    GamePersistence::SaveStartingPlayer(true);
}

void PlayerController::FinishTurn()
{
    if (!RoundController::PlayerCheckIfRoundIsOver(*team))
        StateManager->EndTurn();
}

void PlayerController::AddCardToHand(CardView& card, HandArrival how)
{
    CardsInHand.push_back(&card);
    MeldsOnHand[card.GetRank()].AddCardInHand(card);
    QueueMoveToHand(card, how);
    // The card may be coming back from a meld that was taken off the table, and CheckFinalPlay
    // counts by this flag.
    card.isMeldedOnTable = false;
    if (how.virtualDraw)
        cardsVirtuallyDrawn.push_back(&card);
    GamePersistence::SaveMeldOnHand(seat, card.GetRank());
}

void PlayerController::QueueMoveToHand(CardView& card, HandArrival how)
{
    const auto queue = [&](auto& mover) {
        if (how.animate)
            mover.RegisterCardViewChange(card, *handView, true, how.waitForAnimation);
        else
            mover.RegisterCardHolderChangeInstantly(card, *handView);
    };
    how.dealer ? queue(*how.dealer) : queue(*this);
}

void PlayerController::RemoveCardFromHand(CardView* card, bool, bool)
{
    if (!card)
        return;
    RegisterCardToBeRemoved(*card);
    std::erase(CardsInHand, card);
    std::erase(MeldsOnHand[card->GetRank()].Cards, card);
    GamePersistence::SaveMeldOnHand(seat, card->GetRank());
}

void PlayerController::DrawTopDiscardCard(CardView& topCard, DiscardPileController& discardPile, bool addVirtual)
{
    // Starts the trial list afresh with the top card in front. Cards that follow are appended, and
    // HumanController relies on that order to put the top card back last.
    if (addVirtual)
        cardsVirtuallyDrawn = {&topCard};
    discardPile.RemoveCard(topCard);
}

// On trial, red threes are set aside and not laid down; HumanController::DiscardCard does that
// once the take is confirmed.
void PlayerController::OnBuyFromDiscardPile(CardSpan cards, bool virtualDraw)
{
    redThreesVirtuallyDrawn.clear();

    // A hand only takes its new cards in when an animated one arrives, so that must be the last to go there.
    const auto backwards = cards | std::views::reverse;
    // For Five, red three, Nine, red three this finds the Nine. With red threes alone it is the
    // end, but it is only read for a card that is not a red three, so the end is never
    // dereferenced.
    const auto lastToHand = std::ranges::find_if_not(backwards, IsRedThree);
    for (CardView* card : cards)
    {
        if (!IsRedThree(card))
        {
            const bool last = card == *lastToHand;
            AddCardToHand(*card, {.animate = last, .virtualDraw = virtualDraw, .waitForAnimation = last});
        }
        else if (virtualDraw)
            redThreesVirtuallyDrawn.push_back(card);
        else
            CardsController::Live().LayDownRedThree(*card, *this);
    }
}

bool PlayerController::DiscardCard(CardView& card, bool waitForAnimation)
{
    if (!CardUtils::IsJokerDeuceOrThree(card))
        ++discardedCards[card.GetRank()];
    CardsController::Live().PlaceCardOnDiscardPile(card, waitForAnimation, this);
    return true;
}

void PlayerController::CheckRedThreeAtStart()
{
    CardsController& table = CardsController::Live();
    for (CardView* redThree : CardsWhere(CardsInHand, IsRedThree))
    {
        Loggy::Mechanic("{} | started his hand with a red three", GetObject().GetName());
        table.LayDownRedThree(*redThree, *this);
        if (CardView* replacement = table.DrawStockCardOnBeginningOfTurn(*this))
            AddCardToHand(*replacement,
                          {.animate = true, .waitForAnimation = true, .dealer = DealerController::Instance()});
    }
}

void PlayerController::ReDrawRedThreeCallback(CardView& card)
{
    AddCardToHand(card, {.animate = true, .waitForAnimation = true});
    // Looks again, since the replacement can be a red three too.
    CheckRedThreeAtStart();
}

bool PlayerController::CheckFinalPlay(CardSpan entryCards, PlayContext play)
{
    if (goingOutGuaranteed)
        return true;

    const CardSpan joined = play.meld ? CardSpan(play.meld->Cards) : CardSpan();
    // A meld still in the hand leaves it together with the new cards. From a hand of four, one
    // card joining a pair held there makes three from the hand and one left, which counts as going
    // out unless this is the discard.
    const int fromHand = CountNotOnTable(entryCards) + CountNotOnTable(joined);
    const int left = HandSize() - fromHand;

    // After a meld, a single card that is left must be discarded, which is going out too.
    const bool goesOut = left <= (play.discarding ? 0 : 1);
    if (goesOut && team->canastaLocked)
        return CheckGoingOutWithoutCanasta(entryCards, play, fromHand);

    // Wild cards played alone take the rank of the meld they join.
    const Rank rank =
        MeldUtils::GetNaturalCardsRank(MeldUtils::GetNaturalCardsCount(entryCards) > 0 ? entryCards : joined);
    return rank != Rank::Three || CheckBlackThrees(static_cast<int>(entryCards.size() + joined.size()), left);
}

bool PlayerController::CheckGoingOutWithoutCanasta(CardSpan entryCards, PlayContext play, int fromHand)
{
    // Cards that join a meld are judged by the table's meld of that rank together with fromHand.
    // Other cards are judged on their own, unless the caller vouches for the canasta.
    const bool makesCanasta =
        play.meld ? MeldUtils::CheckCanastaCount(
                        team->MeldsOnTable[MeldUtils::GetNaturalCardsRank(play.meld->Cards)].Cards, fromHand)
                  : play.canastaGuarantee || MeldUtils::CheckCanastaCount(entryCards);
    if (makesCanasta)
    {
        // The human's play follows at once. A computer may only be trying it out.
        if (IsHuman())
            team->canastaLocked = false;
        return true;
    }

    if (!play.collectFromDiscard)
        return Refuse(MessageOK::CanastaLocked);

    // The pile's cards will refill the hand, so going out is not certain. With two in hand, four
    // in the pile and three played, three are left and the play passes. With two in the pile only
    // one is left, and as the pile is under three cards the play is refused.
    const int pile = play.collectFromDiscard->GetDiscardPileCardCount();
    if (HandSize() + pile - std::ssize(entryCards) > (play.discarding ? 0 : 1))
        Tessel::Debug::Log(fmt::format("{} | Melding with Discard, enough remaining cards to not go out", seat));
    else if (pile >= 3)
        Tessel::Debug::Log(fmt::format("{} | PASS checking planetary alignment!", seat));
    else
        return Refuse(MessageOK::CanastaLocked);
    return true;
}

bool PlayerController::CheckBlackThrees(int playedCards, int left) const
{
    // Fewer cards are no new meld, such as a single discard, and pass.
    if (playedCards < MeldUtils::MinimumCards)
        return true;
    // One card may be left, for the discard that ends the hand; two are too many.
    if (left > 1)
        return Refuse(MessageOK::BlackTrees);
    if (team->canastaLocked && playedCards < MeldUtils::COUNT_FOR_CANASTA)
        return Refuse(MessageOK::CanastaLocked);
    Loggy::Mechanic("ALLOWING BLACK THREE TO BE MELDED!!");
    return true;
}

bool PlayerController::CheckIfRoundWasWon(bool advanceStateAutomatically)
{
    // Cards on trial may have to go back, so a hand emptied meanwhile has not gone out while
    // either lock holds.
    const bool momentarilyOutOfCards =
        !cardsVirtuallyDrawn.empty() && (team->startingPlayLocked || team->canastaLocked);
    const bool wentOut = CardsInHand.empty() && !momentarilyOutOfCards;
    if (!wentOut && CardsController::DeckStillHasCards())
        return false;

    // True marks a round ended by the stock running out, not by going out.
    RoundController::SetRoundOver(!wentOut);
    // Entering AfterDiscard runs this check again through the handler, but with false, so it goes
    // no deeper.
    if (advanceStateAutomatically)
        StateManager->SetState(TurnState::AfterDiscard);
    return true;
}

bool PlayerController::CheckIfMinimumStartingPlayIsMet(bool, bool)
{
    return !team->startingPlayLocked;
}

bool PlayerController::IsDiscardPileFrozenForUs() const
{
    return CardsController::Live().IsDiscardPileFrozen() || team->startingPlayLocked;
}

bool PlayerController::IsDiscardPileFrozenForThem() const
{
    return CardsController::Live().IsDiscardPileFrozen() ||
           RoundController::Live().GetRivalTeam(team->id).startingPlayLocked;
}

bool PlayerController::IsVisiblyCloseToGoingOut() const
{
    if (HandSize() < 4)
        return true;

    int wilds = CountSeen(MeldsOnHand[Rank::Joker]) + CountSeen(MeldsOnHand[Rank::Two]);
    int loose = 0;
    for (const Rank rank : AllRanks)
    {
        if (CardUtils::IsWildCard(rank))
            continue;
        // Three or more seen cards count as a meld. A pair does so by using up one wild card: with
        // one wild and two pairs, the first pair met is covered and the second is loose.
        const int seen = CountSeen(MeldsOnHand[rank]);
        if (seen == 2 && wilds > 0)
            --wilds;
        else if (seen == 1 || seen == 2)
            ++loose;
    }
    return HandSize() - loose < 3;
}

void PlayerController::RegisterCardViewChange(CardView& card, ICardHolder& newHolder, bool animate,
                                              bool waitForAnimation)
{
    // Stays empty for a move that does not end in a meld, and no points are counted then.
    Engine::Action count;
    if (newHolder.IsMeldSlot())
        count = [this, &card, &newHolder] {
            RoundScoreController::Live().IncrementMeldPoints(team->id, card, newHolder);
        };
    ViewChangesController::Live().RegisterCardViewChange(std::move(count), card, newHolder, animate, waitForAnimation);
}

void PlayerController::RegisterCardHolderChangeInstantly(CardView& card, ICardHolder& newHolder)
{
    // Without animation does not mean now: the change waits in the queue with the others. The
    // lambda keeps references, so card and holder must outlive the wait.
    ViewChangesController::Live().RegisterViewChange([this, &card, &newHolder] {
        card.GetSprite().ChangeHolderWithoutAnimation(newHolder);
        RoundScoreController::Live().IncrementMeldPoints(team->id, card, newHolder);
    });
}

void PlayerController::RegisterCardToBeRemoved(CardView& card)
{
    handView->RegisterCardToBeRemoved(card);
}

void PlayerController::RegisterCardsToBeRemoved(CardSpan cards)
{
    for (CardView* card : cards)
        RegisterCardToBeRemoved(*card);
}

void PlayerController::PlayViewChanges(Engine::Action onCompleteCallback)
{
    ViewChangesController::Live().PlayChanges(std::move(onCompleteCallback));
}

} // namespace Canasta
