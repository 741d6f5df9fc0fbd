/*
 * Rebuilds a round by taking each card that the record names out of the shuffled deck and handing
 * it to the live controllers. Distribute fills the hands, then each team's melds and red threes,
 * then the discard pile, and whatever is left of the deck becomes the stock. The human's turn
 * comes last, because its undo steps are looked up among cards that already lie in their places. A
 * contradiction is thrown as ImpossibleRecord from wherever it is found, and becomes an outcome at
 * the entry point.
 */
#include "game/save/RoundRestore.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/flow/Configs.h"
#include "game/players/HumanController.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/save/GamePersistence.h"

#include <ranges>
#include <stdexcept>

namespace Canasta
{
namespace
{

// A type of its own, so that the entry point catches contradictions in the record and lets other
// exceptions pass.
struct ImpossibleRecord : std::runtime_error
{
    using runtime_error::runtime_error;
};

// Code after a call may rely on the condition. The text has to fit into the sentence "The save
// file holds ..., backing up!".
void Require(bool holds, std::string_view impossibility)
{
    if (!holds)
        throw ImpossibleRecord(fmt::format("The save file holds {}, backing up!", impossibility));
}

// Takes the card of each name that `find` finds out of `source`, so that none is used twice.
CardList TakeCards(const std::string& codes, CardList& source, CardView* (*find)(CardSpan, CardStruct),
                   std::string_view kind)
{
    CardList taken;
    for (const CardStruct name : ParseCardList(codes))
    {
        CardView* card = find(source, name);
        if (!card)
            throw ImpossibleRecord(
                fmt::format("Unable to find {} ({}-{}) from save file, backing up!", kind, name.rank, name.suit));
        // With two equal cards in the source, the first two mentions succeed and a third finds
        // nothing, which makes the record impossible.
        std::erase(source, card);
        taken.push_back(card);
    }
    return taken;
}

// The deal, the pile and every draw take their cards from the top of the shuffled deck, so of two equal cards the one
// that has left the stock is always the upper one. Taking that one leaves the stock in the order that the round would
// have drawn it without the restart.
CardList TakeFromDeck(const std::string& codes, CardList& deck)
{
    return TakeCards(codes, deck, FindLastCard, "card");
}

CardList TakeUndoCards(const std::string& codes, CardList& source)
{
    return TakeCards(codes, source, FindCard, "undo card");
}

void LoadMeldsOnHands(PlayerController& player, const RankTexts& hand, CardList& deck)
{
    for (const auto& [rank, codes] : hand.entries)
        for (CardView* card : TakeFromDeck(codes, deck))
        {
            // Red threes have a field of their own in the record, for each team, and are laid down
            // by LoadRedThrees.
            Require(!CardUtils::IsRedThree(*card), "a red three in a hand");
            Loggy::Persistence("{}| Loaded Hands: {}", player.seat, card->GetShortName());
            if (player.seat == Seat::Bottom || Configs::Preferences().showCardsFaceUp)
                card->GetSprite().SetFaceUp();
            player.AddCardToHand(*card, {.animate = true});
        }
}

void LoadMeldsOnTable(Team& team, const RankTexts& melds, CardList& deck)
{
    for (const auto& [rank, codes] : melds.entries)
    {
        const CardList cards = TakeFromDeck(codes, deck);
        // The meld is judged as a whole before its first card is laid. A rank without cards
        // passes, since the record may list it just to keep its place.
        Require(cards.empty() || MeldUtils::IsLegalTableMeld(cards, rank), "an illegal meld");
        for (CardView* card : cards)
        {
            Loggy::Persistence("{}| Loaded Table: {}", team.id, card->GetShortName());
            card->GetSprite().SetFaceUp();
            team.MeldsOnTable[rank].PlayCardOnTable(*card, false, team.Players.front(), true);
        }
    }
    // Worked out from the melds just laid rather than read from the record. A single meld on the
    // table makes it false.
    team.startingPlayLocked = !team.HasAnyMeldsOnTable();
}

void LoadRedThrees(Team& team, const std::string& codes, CardList& deck)
{
    for (CardView* card : TakeFromDeck(codes, deck))
    {
        Require(CardUtils::IsRedThree(*card), "another card among the red threes");
        Loggy::Persistence("{}| Load Table: {}", team.id, card->GetShortName());
        card->GetSprite().SetFaceUp();
        // The record keeps red threes by team and not by player, so the team's first player stands
        // in for whoever had the card.
        CardsController::Live().LayDownRedThree(*card, *team.Players.front(), true);
    }
}

void LoadDiscardPile(const std::string& codes, CardList& deck, DealerController& dealer)
{
    for (CardView* card : TakeFromDeck(codes, deck))
    {
        Loggy::Persistence("Load Discard: {}", card->GetShortName());
        card->GetSprite().SetFaceUp();
        CardsController::Live().PlaceCardOnDiscardPile(*card, false, nullptr, &dealer);
    }
}

// Walks the steps as undo would, newest first, so that each finds its cards only where they would then be: a card from
// the pile is in the hand, in a later step or among the red threes, and never in an older meld.
std::vector<HumanMove> FindUndoSteps(const std::vector<HumanMoveSerializable>& records, const HumanController& human)
{
    CardList onTable = human.team->GetMeldedCards();
    CardList held = human.CardsInHand;
    held.insert(held.end(), human.team->RedThrees.Cards.begin(), human.team->RedThrees.Cards.end());

    std::vector<HumanMove> steps;
    for (const HumanMoveSerializable& record : records | std::views::reverse)
    {
        // Steps are found newest first and inserted at the front, so the list ends up oldest
        // first. The reference is good for this pass only, as the next insertion moves the
        // elements.
        HumanMove& step = *steps.emplace(steps.begin());
        // The pile's cards are taken out before this step's own cards join `held` below, so a card
        // melded in this step cannot pass for one that came with the pile.
        step.discardCards = TakeUndoCards(record.discardCards, held);

        const auto rank = static_cast<Rank>(record.rank);
        // A step recorded with the rank Joker may find its cards in any meld, and any other rank
        // only in its own.
        CardList candidates = CardsWhere(onTable, [rank](const CardView* card) {
            return rank == Rank::Joker || card->CurrentMeld->GetRank() == rank;
        });
        // The walk goes back in time, so of two equal cards the one nearer the end of the table
        // list should be met first.
        std::ranges::reverse(candidates);
        step.cards = TakeUndoCards(record.cards, candidates);

        const Meld* meld = step.cards.front()->CurrentMeld;
        const auto inMeld = [meld](const CardView* card) { return card->CurrentMeld == meld; };
        // Taken off the table first, so that `remaining` is the meld as it was before this step.
        // If the step added two cards to make a meld of five, the other three must be legal by
        // themselves. A step that laid the whole meld leaves none, which passes.
        std::erase_if(onTable, [&](const CardView* card) { return Contains(step.cards, card); });
        const CardList remaining = CardsWhere(onTable, inMeld);
        Require(std::ranges::all_of(step.cards, inMeld) &&
                    (remaining.empty() || MeldUtils::IsLegalTableMeld(remaining, meld->GetRank())),
                "an undo step that would leave an illegal meld");

        CardList fromHand = step.cards;
        // The top card came from the pile, so undoing the step does not return it to the hand. Of
        // three cards melded with it, only the other two join `held`.
        if (const CardList top = TakeUndoCards(record.topCardWhenBuyingFromDiscard, fromHand); !top.empty())
            step.topCardWhenBuyingFromDiscard = top.front();
        // Compared by address: only the oldest record may hold a buy, because the draw comes
        // before any other meld of the turn.
        Require(!step.topCardWhenBuyingFromDiscard || &record == &records.front(), "a buy in the middle of a turn");
        held.insert(held.end(), fromHand.begin(), fromHand.end());
    }
    return steps;
}

// Finds and checks all the steps before it changes the human or the table's list of moves. The
// order of the steps matters here, since only the first can tell how the turn began.
void LoadHumanTurn(HumanController& human, const Data& data)
{
    Loggy::Log("Loading Human Exclusive stuff...", LoggyType::Persistence);
    const std::vector<HumanMove> steps = FindUndoSteps(data.undoMoves, human);
    CardView* boughtWith = steps.empty() ? nullptr : steps.front().topCardWhenBuyingFromDiscard;
    Require(boughtWith || std::ranges::all_of(steps, &CardList::empty, &HumanMove::discardCards),
            "cards of a pile that was not bought");

    // Whoever has melded has drawn, and from the stock unless a meld bought the pile.
    const bool hasDrawn = !steps.empty() || data.humanState == static_cast<int>(TurnState::BeforeDiscard);
    // Raised before the state is set, so that whatever reacts to the new state already finds the
    // flag.
    GamePersistence::SetPersistenceHumanLoading(true);
    human.StateManager->SetState(hasDrawn ? TurnState::BeforeDiscard : static_cast<TurnState>(data.humanState));
    // Once the human has drawn, the steps outweigh the recorded flag: one step without a top card
    // gives true, and a first step with one gives false. The recorded flag counts only before the
    // draw.
    human.boughtFromStock = hasDrawn ? !boughtWith : data.humanBoughtFromStock;

    CardsController& table = CardsController::Live();
    for (const HumanMove& step : steps)
    {
        // Each move is saved before its pile cards are attached, because the second call names no
        // move and means the last one.
        table.SaveLastHumanMove(step.cards);
        table.SetLastHumanMoveAsDiscardBuy(step.discardCards);
    }
    if (boughtWith)
    {
        table.SetFistChainHumanMoveAsUsingTopDiscardCard(*boughtWith);
        human.cardsVirtuallyDrawn.push_back(boughtWith);
    }
    table.ReviewHumanTeamLocks();
}

bool Distribute(const Data& data, DealerController& dealer, CardList deck)
{
    for (PlayerController* player : RoundController::GetPlayers())
    {
        LoadMeldsOnHands(*player, data.handMelds[player->seat], deck);
        if (player->CardsInHand.empty())
            return false;
    }
    for (const TeamId id : BothTeams)
    {
        Team& team = RoundController::Live().GetTeam(id);
        LoadMeldsOnTable(team, data.tableMelds[id], deck);
        LoadRedThrees(team, data.redThrees[id], deck);
    }
    LoadDiscardPile(data.discards, deck, dealer);

    CardsController& table = CardsController::Live();
    // Has to come before the next line, which moves the list away.
    table.OnCreateCards(deck);
    table.SetStockPileCards(std::move(deck));
    if (!CardsController::DeckStillHasCards())
        return false;

    if (HumanController* human = table.GetHumanController())
    {
        // This value stands when another player is next. When the human is, LoadHumanTurn may
        // replace it.
        human->boughtFromStock = data.humanBoughtFromStock;
        if (data.startingPlayer == 0)
            LoadHumanTurn(*human, data);
    }
    return true;
}

} // namespace

RestoreOutcome LoadAndDistributeCardsFromPersistence(DealerController& dealer, CardList deck)
{
    try
    {
        // A copy, since placing a card notes its rank in the record.
        const Data data = GamePersistence::GetData();
        return Distribute(data, dealer, std::move(deck)) ? RestoreOutcome::Restored : RestoreOutcome::NoRoundInProgress;
    }
    catch (const ImpossibleRecord& error)
    {
        Tessel::Debug::LogError(error.what());
        return RestoreOutcome::Impossible;
    }
}

} // namespace Canasta
