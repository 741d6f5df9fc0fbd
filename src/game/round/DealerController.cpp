/*
 * Builds the cards of a round and either deals them afresh or lays them out as a saved round had
 * them. Deal chooses the path, waits for the cards to arrive and then lets play begin. Both paths
 * create the cards in the same order and shuffle them with a stored seed, so the seed must be set
 * before anything reads it. A new deal takes cards from the end of one list for the hands and then
 * the discard pile, and what is left becomes the stock. Two flags record how far the deal has
 * come.
 */
#include "game/round/DealerController.h"

#include "Tessel/Utilities/ListUtils.h"
#include "engine/core/Random.h"
#include "game/cards/CardUtils.h"
#include "game/debug/LogAI.h"
#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/GamePersistence.h"
#include "game/save/RoundRestore.h"

namespace Canasta
{
namespace
{

using Engine::Routine;

int NewSeed()
{
    // A seed source in the setup takes precedence, which lets a deal be repeated. Otherwise the
    // seed is random.
    const auto& source = GameSetup::Current().NextSeed;
    return source ? source() : Engine::Random().Range(0, 999999);
}

CardView& TakeLast(CardList& cards)
{
    // On an empty list the index wraps round to a huge number and at() throws, where back() would
    // be undefined.
    CardView& card = *cards.at(cards.size() - 1);
    cards.pop_back();
    return card;
}

void DropSavedRound()
{
    if (GameScoreController::GetGameStatus() != GameStatus::ongoing)
        return GameController::CreateNewGame(false, false);
    GamePersistence::SetToExpectABrandNewRound();
    GameController::CreateNewRound(false);
}

} // namespace

Routine DealerController::Deal(Engine::Action clearedToStartPlaying)
{
    // The tutorial counts as a loaded game, so its cards come through RestoreRound and not from a
    // new deal.
    _isLoadingAPreviousGame = GamePersistence::IsLoadingPreviousGame(true) || Presentation::Tutorial().IsRunning();
    RoundScoreController::Live().UpdatePointsUI();

    Routine deal;
    if (!_isLoadingAPreviousGame)
        deal = DealNewRound(CreateCards());
    else if (RestoreRound(CreateCards()))
        deal = ShowRestoredRound();
    else
        co_return;
    co_await deal;
    clearedToStartPlaying();
}

Routine DealerController::DealNewRound(CardList cards)
{
    GamePersistence::ForgetCardsOfLastRound();
    ShuffleCards(cards);
    LogAI::MemorizeDeck(*_seed);
    CardsController::Live().OnCreateCards(cards);
    DealCards(cards);
    CreateDiscardPile(cards);
    // The list is handed over only after the hands and the discard pile have taken their cards,
    // since the remainder is the stock.
    CardsController::Live().SetStockPileCards(std::move(cards));
    co_await MoveAllCardsAtOnce();

    _initialDealInProgress = false;
    for (PlayerController* player : RoundController::GetPlayers())
        player->CheckRedThreeAtStart();
    GameController::Live().InvokeOnEndOfModalDeal();
    GamePersistence::SetToExpectAMidRunningRound();

    const Engine::RoutineHandle redThreesMoving = ViewChangesController::Live().PlayChanges();
    co_await redThreesMoving;
    // Set only when the red threes have stopped moving, so HasFinished stays false between the
    // main deal and this point.
    _dealtInitialRedThrees = true;
}

bool DealerController::RestoreRound(CardList cards)
{
    ShuffleCards(cards, GamePersistence::LoadRoundSeed());
    const RestoreOutcome outcome = LoadAndDistributeCardsFromPersistence(*this, std::move(cards));
    LogAI::MemorizeDeck(*_seed);

    // Only Restored lets Deal go on to start play. The other two outcomes end it without the
    // callback.
    if (outcome == RestoreOutcome::Impossible)
        GamePersistence::Backup();
    else if (outcome == RestoreOutcome::NoRoundInProgress)
        DropSavedRound();
    return outcome == RestoreOutcome::Restored;
}

Routine DealerController::ShowRestoredRound()
{
    _table.PlayCardSound();
    _initialDealInProgress = false;
    // No red threes are dealt out here, so both flags are set at once, before the cards are shown.
    _dealtInitialRedThrees = true;
    GameController::Live().InvokeOnEndOfModalDeal();
    co_await MoveAllCardsAtOnce();

    if (Presentation::Tutorial().IsRunning())
        Presentation::Tutorial().ShowOpening();
    // Play is held back frame by frame until the tutorial leaves its opening. Without a tutorial
    // at that step the loop ends at once.
    while (Presentation::Tutorial().IsAt(TutorialState::opening))
        co_await Engine::NextFrame();
}

Routine DealerController::MoveAllCardsAtOnce()
{
    ViewChangesController::Live().PlayChangesInstantly();
    // An instant table has nothing to wait for, so it skips both the frame and the pause.
    if (_table.IsInstant())
        co_return;
    co_await Engine::NextFrame();
    co_await Configs::Preferences().AnimationWaitSeconds();
}

CardList DealerController::CreateCards()
{
    CardList cards;
    const auto create = [&](Rank rank, Suit suit) {
        // A deque keeps its elements in place when it grows at the end, so the pointers handed out
        // here stay valid as more cards are made.
        cards.push_back(&_cards.emplace_back());
        cards.back()->Setup(rank, suit, _table);
    };
    for (int deck = 0; deck < DecksCount; ++deck)
        for (const Suit suit : {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs})
            for (const Rank rank : std::span(AllRanks).subspan(1))
                create(rank, suit);
    for (int joker = 0; joker < JokersCount; ++joker)
        create(Rank::Joker, Suit::Joker);
    return cards;
}

void DealerController::ShuffleCards(CardList& cards, std::optional<int> specificSeed)
{
    // A given seed replaces any other, a seed already held is used again, and only without either
    // is a new one drawn.
    if (specificSeed)
        _seed = specificSeed;
    else if (!_seed)
        _seed = NewSeed();
    Tessel::ListUtils::Shuffle(cards, _seed);
    GamePersistence::SaveRoundSeed(*_seed);
}

void DealerController::DealCards(CardList& cards)
{
    // One card to each player per pass: with four players, 11 passes take 44 cards. Only the last
    // pass is animated.
    for (int pass = 1; pass <= CardsToDealCount; ++pass)
        for (PlayerController* player : RoundController::GetPlayers())
        {
            // Read before the card is taken, so the order falls with the list: with 60 cards left
            // the card gets 60 and the next one 59.
            const auto sortOrder = static_cast<float>(cards.size());
            CardView& card = TakeLast(cards);
            card.GetSprite().SetSortOrder(sortOrder, false, 0);
            player->AddCardToHand(card, {.animate = pass == CardsToDealCount, .dealer = this});
        }
}

void DealerController::CreateDiscardPile(CardList& cards)
{
    for (bool blocked = true; blocked;)
    {
        // Blocked cards stay in the pile under the later ones. If a Two comes up and then a Nine,
        // the pile starts with both and the Nine on top.
        CardView& card = TakeLast(cards);
        CardsController::Live().PlaceCardOnDiscardPile(card, true, nullptr, this);
        blocked = CardUtils::IsJokerDeuceOrThree(card);
    }
}

void DealerController::RegisterCardViewChange(CardView& card, ICardHolder& newHolder, bool animate,
                                              bool waitForAnimation)
{
    ViewChangesController::Live().RegisterCardViewChange({}, card, newHolder, animate, waitForAnimation);
}

void DealerController::RegisterCardHolderChangeInstantly(CardView& card, ICardHolder& newHolder)
{
    // The change is queued with references, so the card and its holder must still exist when it is
    // played.
    ViewChangesController::Live().RegisterViewChange(
        [&card, &newHolder] { card.GetSprite().ChangeHolderWithoutAnimation(newHolder); });
}

} // namespace Canasta
