// The short codes that name cards in saved games and logs: "QH", "TS", "2C", "Joker". Lists join them with "|".
#pragma once

#include "game/GameTypes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Canasta
{

inline constexpr char CardSeparator = '|';

/// Names a card without being one: a round has two of each, and four jokers.
struct CardStruct
{
    constexpr CardStruct(Rank r = Rank::Joker, Suit s = Suit::Joker) : suit(s), rank(r) {}
    bool operator==(const CardStruct&) const = default;

    Suit suit;
    Rank rank;
};
BOOST_DESCRIBE_STRUCT(CardStruct, (), (suit, rank))

std::string ShortCode(CardStruct card);

/// An unknown character reads as a Two.
Rank ParseDataRank_Upper(char character);
/// An unknown character reads as Joker, which makes a card that no deck holds.
Suit ParseDataSuit_Upper(char character);

/// None for a code of fewer than two characters.
std::optional<CardStruct> ParseCardCode(std::string_view code);
/// Passes over empty codes. Throws std::invalid_argument for a code of one character.
std::vector<CardStruct> ParseCardList(std::string_view codes);

} // namespace Canasta
