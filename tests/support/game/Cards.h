// Cards and positions, written as the game writes them: "8H|8S|Joker".
#pragma once

#include "game/cards/CardView.h"
#include "game/save/Data.h"

#include <deque>

namespace Testing
{

/// Cards that belong to no round.
class Cards
{
public:
    explicit Cards(std::string_view codes);
    Cards(const Cards&) = delete;

    operator Canasta::CardSpan() const { return _list; }
    Canasta::CardView& operator[](std::size_t index) const { return *_list.at(index); }

private:
    std::deque<Canasta::CardView> _cards;
    Canasta::CardList _list;
};

/// These cards out of a list of live ones, each taken once. Throws when one is missing.
Canasta::CardList Pick(std::string_view codes, Canasta::CardList from);

/// A round in progress, to be saved and resumed. The stock is the rest of the deck.
struct Position
{
    /// By seat. A game of two has only the first and the third.
    Canasta::PerSeat<std::string> hands;
    /// One card list for each table meld.
    std::vector<std::string> us;
    std::vector<std::string> them;
    Canasta::PerTeam<std::string> redThrees;
    std::string discards;
    /// The index of the player whose turn it is.
    int turn = 0;
    /// The human has drawn from the stock.
    bool drawn = false;
    /// Leaves only so many cards in the stock. The others lie at the bottom of the pile.
    std::optional<int> stockSize;
    /// The round's shuffle, which orders the stock.
    int seed = 1;

    Canasta::Data ToRecord() const;
};

} // namespace Testing
