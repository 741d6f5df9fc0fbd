// Jokers and Twos are wild, and every other card is a natural. Red threes are bonus cards that no hand keeps.
#pragma once

#include "game/cards/CardView.h"

namespace Canasta::CardUtils
{

constexpr bool IsWildCard(Rank rank)
{
    return rank == Rank::Joker || rank == Rank::Two;
}

inline bool IsWildCard(const CardView& card)
{
    return IsWildCard(card.GetRank());
}

/// These block the discard pile while they lie on top.
constexpr bool IsJokerDeuceOrThree(Rank rank)
{
    return IsWildCard(rank) || rank == Rank::Three;
}

inline bool IsJokerDeuceOrThree(const CardView& card)
{
    return IsJokerDeuceOrThree(card.GetRank());
}

inline bool IsRedThree(const CardView& card)
{
    return card.GetRank() == Rank::Three && (card.GetSuit() == Suit::Diamonds || card.GetSuit() == Suit::Hearts);
}

inline bool IsJokerDeuceOrRedThree(const CardView& card)
{
    return IsWildCard(card) || IsRedThree(card);
}

} // namespace Canasta::CardUtils
