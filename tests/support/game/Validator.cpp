/*
 * Compares a position with itself from three sides and collects a text for each disagreement: the
 * live model against the rules, the save file against the model, and the shown table against the
 * model. AllPlaces lists where cards lie, for both the model and the table checks. The save and
 * table checks return nothing at moments when they need not match the model. A round must be live,
 * since the checks read its controllers directly.
 */
#include "support/game/Validator.h"

#include "engine/io/FileSystem.h"
#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/flow/GameSetup.h"
#include "game/players/HumanController.h"
#include "game/presentation/InstantTable.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"
#include "game/round/RoundScoreController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/Data.h"

#include <set>

namespace Testing
{

using namespace Canasta;

namespace
{

constexpr std::size_t CardsInPlay = 108;

// The span points into a live list, so a place is good only until the game moves a card. The
// holder is what InstantTable::HolderOf must give for each of its cards, and onTable is what their
// isMeldedOnTable must say.
struct Place
{
    std::string name;
    CardSpan cards;
    const ICardHolder* holder;
    bool onTable = false;
};

Team& TeamOf(TeamId id)
{
    return RoundController::Live().GetTeam(id);
}

CardSpan Pile()
{
    return CardsController::GetDiscardPileController().GetDiscardPileCards();
}

std::vector<Place> AllPlaces()
{
    ITable& table = RoundController::Live().GetTable();
    std::vector<Place> places{{"the stock", CardsController::Live().GetStockPileCards(), &table.GetStockPile()},
                              {"the pile", Pile(), &table.GetDiscardPile()}};
    for (const PlayerController* player : RoundController::GetPlayers())
        places.push_back({Engine::EnumName(player->seat), player->CardsInHand, player->handView});
    for (const TeamId id : BothTeams)
    {
        places.push_back({"red threes", TeamOf(id).RedThrees.Cards, TeamOf(id).RedThrees.MeldSlotView, true});
        for (const Meld& meld : TeamOf(id).MeldsOnTable)
            if (meld.HasCards())
                places.push_back({"a meld", meld.Cards, meld.MeldSlotView, true});
    }
    return places;
}

// The codes of the cards follow the text, as in "A hand keeps 3H".
void Check(Faults& faults, bool holds, std::string_view fault, CardSpan cards = {})
{
    if (!holds)
        faults.push_back(fmt::format("{} {}", fault, GetCardsCode(cards)));
}

void CheckEveryCardOnce(Faults& faults)
{
    // The set holds addresses rather than ranks and suits, because the deck has two of each suited
    // card.
    std::set<const CardView*> seen;
    for (const Place& place : AllPlaces())
        for (CardView* card : place.cards)
        {
            Check(faults, seen.insert(card).second, "A card lies in two places:", {&card, 1});
            Check(faults, card->isMeldedOnTable == place.onTable, "isMeldedOnTable is wrong for", {&card, 1});
        }

    // The tutorial plays with half a stock, and a computer that draws the last card keeps none.
    const bool lastCardMayBeGone = RoundController::IsRoundOver() && !CardsController::DeckStillHasCards();
    // A finished round with an empty stock passes with 107 cards; otherwise all 108 must be found.
    if (!Presentation::Tutorial().IsRunning() && seen.size() + (lastCardMayBeGone ? 1 : 0) < CardsInPlay)
        faults.push_back(fmt::format("Only {} cards are in play", seen.size()));
}

void CheckHand(Faults& faults, const PlayerController& player)
{
    CardList inMelds;
    for (const Meld& meld : player.MeldsOnHand)
        inMelds.insert(inMelds.end(), meld.Cards.begin(), meld.Cards.end());
    // The order may differ, but both sides must hold the very same cards.
    Check(faults, std::ranges::is_permutation(inMelds, player.CardsInHand), "The hand melds are not the hand",
          player.CardsInHand);
    for (CardView* card : player.CardsInHand)
        Check(faults, !CardUtils::IsRedThree(*card), "A hand keeps", {&card, 1});
}

void CheckTeam(Faults& faults, const Team& team)
{
    int points = 0;
    bool hasCanasta = false;
    for (const Rank rank : AllRanks)
    {
        const Meld& meld = team.MeldsOnTable[rank];
        const int wilds = MeldUtils::GetWildCardsCount(meld.Cards);
        const auto naturals = std::ranges::count(meld.Cards, rank, &CardView::GetRank);
        // The sum rules out cards of a foreign rank. "8H|8S|Joker" has two naturals and one wild
        // card and passes; "8H|Joker|2C" fails with two wild cards to one natural. Three deuces
        // fail too, as they count on both sides and make six instead of three.
        const bool legal = meld.Count() >= 3 && wilds <= 3 && wilds <= naturals && wilds + naturals == meld.Count();
        Check(faults, legal || !meld.HasCards(), "An illegal meld:", meld.Cards);
        points += RoundScoreController::GetMeldValue(meld);
        hasCanasta |= meld.Count() >= 7;
    }
    for (CardView* card : team.RedThrees.Cards)
        Check(faults, CardUtils::IsRedThree(*card), "Among the red threes lies", {&card, 1});

    const CardList melded = team.GetMeldedCards();
    const bool humanIsMelding = team.id == TeamId::Us && !CardsController::Live().GetLastHumanMoves().empty();
    // The lock must be the exact opposite of having a canasta: six cards in the longest meld keep
    // it, seven open it.
    Check(faults, team.canastaLocked != hasCanasta, "The canasta lock disagrees with", melded);
    // While the opening is locked, cards may lie on the table only during the human's own moves,
    // which may still be short of the minimum. Once it is open, at least one meld must be there.
    Check(faults, team.startingPlayLocked ? melded.empty() || humanIsMelding : !melded.empty(),
          "The opening lock disagrees with", melded);
    // A resumed table may have been opened at a lower minimum, but melds of this turn alone must reach this one.
    if (humanIsMelding && !team.startingPlayLocked)
    {
        std::size_t thisTurn = 0;
        for (const HumanMove& move : CardsController::Live().GetLastHumanMoves())
            thisTurn += move.cards.size();
        // When this turn's moves hold fewer cards than the table, some lay there before: with 4 of
        // 9 the minimum is not asked. With 9 of 9, the points of all melds together must reach it.
        Check(faults, thisTurn < melded.size() || points >= team.minimumPlayValue, "Opened too low with", melded);
    }
    // An empty hand counts as going out only when the round is over, so it is no fault before
    // that.
    for (const PlayerController* player : team.Players)
        Check(faults, hasCanasta || player->HandSize() > 0 || !RoundController::IsRoundOver(),
              "Went out without a canasta:", melded);
}

void CheckStored(Faults& faults, const std::string& stored, CardSpan cards)
{
    // The texts are compared, so the order counts as well: "8H|8S" does not match "8S|8H".
    Check(faults, stored == GetCardsCode(cards), "The save has \"" + stored + "\" for", cards);
}

// The index of the player who acts next, and whether that is the human with the draw behind.
std::pair<int, bool> NextToAct()
{
    const int current = RoundController::Live().GetCurrentPlayerIndex();
    // After a discard the turn already belongs to the next seat, and the remainder wraps around:
    // of four players, index 3 gives 0.
    if (PlayerStateManager::CurrentGameState() == TurnState::AfterDiscard)
        return {(current + 1) % static_cast<int>(RoundController::GetPlayers().size()), false};
    return {current, PlayerStateManager::CurrentGameState() == TurnState::BeforeDiscard};
}

// A computer's turn is saved whole, so while it waits for the table or for an answer the save still holds its start.
bool IsComputerTurnUnderWay()
{
    const PlayerController* current = RoundController::Live().CurrentPlayerPlaying;
    return current && !current->IsHuman() && PlayerStateManager::CurrentGameState() != TurnState::AfterDiscard;
}

} // namespace

Faults FaultsOfModel()
{
    Faults faults;
    CheckEveryCardOnce(faults);
    for (const PlayerController* player : RoundController::GetPlayers())
        CheckHand(faults, *player);
    for (const TeamId id : BothTeams)
        CheckTeam(faults, TeamOf(id));
    // A wild card anywhere in the pile must freeze it, not just one on top.
    Check(faults, CardsController::Live().IsDiscardPileFrozen() == MeldUtils::HasWildCard(Pile()),
          "The frozen flag disagrees with", Pile());
    return faults;
}

Faults FaultsOfSave()
{
    const auto& players = RoundController::GetPlayers();
    // In these states the file need not match the model, so it is not even read. One empty hand at
    // any seat is enough.
    if (!GameSetup::Current().SavesPositions || Presentation::Tutorial().IsRunning() ||
        RoundController::IsRoundOver() || !CardsController::DeckStillHasCards() ||
        std::ranges::count(players, 0, &PlayerController::HandSize) > 0 || IsComputerTurnUnderWay())
        return {};

    Faults faults;
    // An exception from reading or parsing goes on to the caller and does not become a fault.
    Data saved = Data::FromText(Engine::Files().Read(Engine::DataFolder() / "save.json"));
    Check(faults, saved.wasSaved && !saved.newRound, "The save holds no round");
    Check(faults, saved.CountPlayers() == std::ssize(players), "The save has another number of players");
    for (const Rank rank : AllRanks)
    {
        // The save keeps a hand as one list for each rank, so the live hand is split the same way
        // before the two are compared.
        const auto ofRank = [rank](const CardView* card) { return card->GetRank() == rank; };
        for (const PlayerController* player : players)
            CheckStored(faults, saved.handMelds[player->seat][rank], CardsWhere(player->CardsInHand, ofRank));
        for (const TeamId id : BothTeams)
            CheckStored(faults, saved.tableMelds[id][rank], TeamOf(id).MeldsOnTable[rank].Cards);
    }
    for (const TeamId id : BothTeams)
        CheckStored(faults, saved.redThrees[id], TeamOf(id).RedThrees.Cards);
    CheckStored(faults, saved.discards, Pile());

    const std::vector<HumanMove>& moves = CardsController::Live().GetLastHumanMoves();
    Check(faults, saved.undoMoves.size() == moves.size(), "The save has other undo steps");
    // A difference in length is reported above; the shorter list sets the end so that neither is
    // read past its last step.
    for (std::size_t i = 0; i < std::min(moves.size(), saved.undoMoves.size()); ++i)
    {
        CheckStored(faults, saved.undoMoves[i].cards, moves[i].cards);
        CheckStored(faults, saved.undoMoves[i].discardCards, moves[i].discardCards);
    }

    if (CardsController::Live().IsHumanToPlay() && ViewChangesController::Live().IsPlayingChanges())
        return faults; // A drawn card may still be on its way, and the state behind the save.
    if (RoundController::Live().CurrentPlayerPlaying)
    {
        const auto [player, hasDrawn] = NextToAct();
        Check(faults, saved.startingPlayer == player, "The save resumes another seat");
        // The stage matters only for index 0. For the other seats it is enough that the save names
        // the right one.
        Check(faults, player != 0 || (saved.humanState == 2) == hasDrawn, "The save resumes another stage");
    }
    return faults;
}

Faults FaultsOfTable()
{
    const auto* table = dynamic_cast<const InstantTable*>(&RoundController::Live().GetTable());
    // Another kind of table has nothing to compare here, and while changes are playing the shown
    // cards may trail the model.
    if (!table || ViewChangesController::Live().IsPlayingChanges())
        return {};

    Faults faults;
    for (const Place& place : AllPlaces())
        for (CardView* card : place.cards)
            if (InstantTable::HolderOf(*card) != place.holder)
                faults.push_back(card->GetShortName() + " is not shown in " + place.name);

    // A canasta keeps the bonus that it first had, so either is right. An animated counter may still be on its way.
    for (const TeamId id : BothTeams)
    {
        const auto canastas = std::ranges::count_if(TeamOf(id).MeldsOnTable, &Meld::IsCanasta);
        // What the counter shows beyond the value of the cards is the bonus. With one canasta, a
        // counter of 570 over cards worth 70 leaves 500, which fits the range of 300 to 500; two
        // canastas allow 600 to 1000. Without a canasta both bounds are 0, so the counter must
        // equal the value of the cards.
        const int bonus = std::atoi(table->GetMeldPoints(id).c_str()) -
                          RoundScoreController::GetCardsValue(TeamOf(id).GetMeldedCards());
        Check(faults, !table->IsInstant() || (bonus >= 300 * canastas && bonus <= 500 * canastas),
              "The counter shows " + table->GetMeldPoints(id) + " for", TeamOf(id).GetMeldedCards());
    }
    return faults;
}

Faults FaultsOfPosition()
{
    // The later checks run even when the model has faults, so a single cause can show up in more
    // than one of them.
    Faults faults = FaultsOfModel();
    std::ranges::move(FaultsOfSave(), std::back_inserter(faults));
    std::ranges::move(FaultsOfTable(), std::back_inserter(faults));
    return faults;
}

} // namespace Testing
