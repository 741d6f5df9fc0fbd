// The saved game as it stands in save.json. Card lists are short codes joined by "|". The stock is not stored: it is
// what the deck of `roundSeed` has left once every other card is in its place.
#pragma once

#include "game/GameTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Canasta
{

/// A card list for each rank that has been stored, in the order in which the ranks first were.
struct RankTexts
{
    /// Adds the rank with an empty list if it is missing.
    std::string& operator[](Rank rank);
    bool operator==(const RankTexts&) const = default;

    std::vector<std::pair<Rank, std::string>> entries;
};

struct HumanMoveSerializable
{
    std::string cards;
    std::string discardCards;
    std::string topCardWhenBuyingFromDiscard;
    /// The Rank of the table meld that the cards went to.
    int rank = 0;

    bool operator==(const HumanMoveSerializable&) const = default;
};

struct Data
{
    /// False for the record of no game at all.
    bool wasSaved = false;
    /// The last round is scored, and the next is to be dealt.
    bool newRound = false;
    bool humanBoughtFromStock = false;
    /// Whose turn it is, or who starts the new round, as an index among the players: 0 and 1 in a game of two.
    int startingPlayer = 0;
    int totalPlayers = 0;
    /// A TurnState.
    int humanState = 0;
    PerSeat<RankTexts> handMelds;
    PerTeam<RankTexts> tableMelds;
    PerTeam<std::string> redThrees;
    /// Bottom card first.
    std::string discards;
    std::vector<HumanMoveSerializable> undoMoves;
    std::optional<int> roundSeed;

    bool operator==(const Data&) const = default;

    void ClearAllCardData();
    /// 2 or 4. A record without `totalPlayers` has as many players as it has hands.
    int CountPlayers() const;

    /// One line, without its line break.
    std::string ToText() const;
    /// Missing members keep their defaults. Throws a std::exception that says why the text is no such record.
    static Data FromText(std::string_view text);
};

} // namespace Canasta
