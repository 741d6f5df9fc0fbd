/*
 * Turns cards into short codes and back, with the same two character tables for both directions,
 * so the order of the tables has to match the values of Rank and Suit.
 */
#include "game/cards/CardCodes.h"

#include "engine/text/Text.h"

#include <stdexcept>

namespace Canasta
{
namespace
{

constexpr std::string_view JokerCode = "Joker";
// From Ace, and from Diamonds.
constexpr std::string_view RankCharacters = "AKQJT98765432";
constexpr std::string_view SuitLetters = "DHSC";

} // namespace

std::string ShortCode(CardStruct card)
{
    if (card.rank == Rank::Joker)
        return std::string(JokerCode);
    // Ranks count from one and suits from zero: a Queen is 3 and reads index 2, Hearts reads index
    // 1, which gives "QH". A value beyond a table throws std::out_of_range.
    return {RankCharacters.at(static_cast<std::size_t>(card.rank) - 1),
            SuitLetters.at(static_cast<std::size_t>(card.suit))};
}

Rank ParseDataRank_Upper(char character)
{
    const std::size_t index = RankCharacters.find(character);
    return index == std::string_view::npos ? Rank::Two : static_cast<Rank>(index + 1);
}

Suit ParseDataSuit_Upper(char character)
{
    const std::size_t index = SuitLetters.find(character);
    return index == std::string_view::npos ? Suit::Joker : static_cast<Suit>(index);
}

std::optional<CardStruct> ParseCardCode(std::string_view code)
{
    if (code == JokerCode)
        return CardStruct(Rank::Joker, Suit::Joker);
    if (code.size() < 2)
        return std::nullopt;
    // Characters after the second are ignored, and lower case letters count as unknown.
    return CardStruct(ParseDataRank_Upper(code[0]), ParseDataSuit_Upper(code[1]));
}

std::vector<CardStruct> ParseCardList(std::string_view codes)
{
    std::vector<CardStruct> cards;
    for (const std::string& code : Engine::Split(codes, CardSeparator))
    {
        if (const std::optional<CardStruct> card = ParseCardCode(code))
            cards.push_back(*card);
        else if (!code.empty())
            throw std::invalid_argument("A card code has only one character: " + code);
    }
    return cards;
}

} // namespace Canasta
