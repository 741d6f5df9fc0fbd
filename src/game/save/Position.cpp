/*
 * Copies the live round into a record, as the card texts that a restore later parses.
 * CapturePosition reads the hands, both teams' tables, the discard pile and the human's undo moves
 * from the controllers, and overwrites those fields of the record it is given. It does not ask
 * whether the round can go on, which is for CanPlayGoOnFromPosition to answer. Fields such as the
 * human's state and the starting player are left as they were.
 */
#include "game/save/Position.h"

#include "game/players/HumanController.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"

namespace Canasta
{
namespace
{

// Only the texts go. Dropping the entries would lose their order, in which a restore deals the
// cards back.
void EmptyTexts(RankTexts& map)
{
    for (auto& [rank, cards] : map.entries)
        cards.clear();
}

void CaptureHand(const PlayerController& player, RankTexts& map)
{
    EmptyTexts(map);
    for (const CardView* card : player.CardsInHand)
    {
        std::string& cards = map[card->GetRank()];
        if (!cards.empty())
            cards += CardSeparator;
        cards += card->GetShortName();
    }
}

void CaptureTable(const Team& team, RankTexts& map)
{
    EmptyTexts(map);
    for (const Rank rank : AllRanks)
        if (const Meld& meld = team.MeldsOnTable[rank]; meld.HasCards())
            map[rank] = GetCardsCode(meld.Cards);
}

HumanMoveSerializable Serialize(const HumanMove& move)
{
    const CardView* top = move.topCardWhenBuyingFromDiscard;
    // A move must hold at least one card, and that card must still lie in a meld. The rank is the
    // meld's and not the card's own, as the two differ for a wild card.
    return {.cards = GetCardsCode(move.cards),
            .discardCards = GetCardsCode(move.discardCards),
            .topCardWhenBuyingFromDiscard = top ? top->GetShortName() : "",
            .rank = static_cast<int>(move.cards.front()->CurrentMeld->GetRank())};
}

} // namespace

bool CanPlayGoOnFromPosition()
{
    return !RoundController::IsRoundOver() && CardsController::DeckStillHasCards() &&
           std::ranges::count(RoundController::GetPlayers(), 0, &PlayerController::HandSize) == 0;
}

void CapturePosition(Data& data)
{
    data.totalPlayers = static_cast<int>(RoundController::GetPlayers().size());
    for (const PlayerController* player : RoundController::GetPlayers())
        CaptureHand(*player, data.handMelds[player->seat]);

    for (const TeamId id : BothTeams)
    {
        const Team& team = RoundController::Live().GetTeam(id);
        CaptureTable(team, data.tableMelds[id]);
        data.redThrees[id] = GetCardsCode(team.RedThrees.Cards);
    }
    data.discards = GetCardsCode(CardsController::GetDiscardPileController().GetDiscardPileCards());

    const CardsController& table = CardsController::Live();
    // The transform below appends, so without this the moves of an earlier capture would stay in
    // front.
    data.undoMoves.clear();
    std::ranges::transform(table.GetLastHumanMoves(), std::back_inserter(data.undoMoves), Serialize);
    if (const HumanController* human = table.GetHumanController())
        data.humanBoughtFromStock = human->boughtFromStock;
}

} // namespace Canasta
