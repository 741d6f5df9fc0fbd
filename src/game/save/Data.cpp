/*
 * Turns the saved game into JSON text and back. Reading first converts the members, then checks
 * card lists, ranks, the starting player and the human's stage, so that a bad record throws here
 * and not later while the table is being rebuilt. The converters stand before ToText and FromText
 * because a specialization must be declared before its first use.
 */
#include "game/save/Data.h"

#include "engine/text/Json.h"
#include "game/cards/CardCodes.h"

namespace Canasta
{

BOOST_DESCRIBE_STRUCT(HumanMoveSerializable, (), (cards, discardCards, topCardWhenBuyingFromDiscard, rank))
BOOST_DESCRIBE_STRUCT(Data, (),
                      (wasSaved, newRound, humanBoughtFromStock, startingPlayer, totalPlayers, humanState, handMelds,
                       tableMelds, redThrees, discards, undoMoves, roundSeed))

namespace
{

void Require(bool holds, const std::string& problem)
{
    if (!holds)
        throw Engine::JsonError(problem);
}

Rank RankOfNumber(int number)
{
    Require(number >= 0 && number < std::ssize(AllRanks), "There is no rank " + std::to_string(number));
    return static_cast<Rank>(number);
}

// Accepts a rank's name, which is what Write produces, or its number as an enum value.
Rank RankOfKey(const std::string& key)
{
    if (const std::optional<int> number = Engine::ParseInteger<int>(key))
        return RankOfNumber(*number);
    const std::optional<Rank> rank = Engine::ParseEnum<Rank>(key);
    Require(rank.has_value(), "There is no rank " + key);
    return *rank;
}

// The parsed lists are dropped: parsing is done here only to have bad text refused.
void CheckCardLists(const Data& data)
{
    const auto checkAll = [](const auto& maps) {
        for (const RankTexts& map : maps)
            for (const auto& [rank, cards] : map.entries)
                ParseCardList(cards);
    };
    checkAll(data.handMelds);
    checkAll(data.tableMelds);
    for (const std::string& row : data.redThrees)
        ParseCardList(row);
    ParseCardList(data.discards);

    for (const HumanMoveSerializable& move : data.undoMoves)
    {
        // Only the moved cards are required. The other two lists of an undo step may be empty.
        Require(!ParseCardList(move.cards).empty(), "An undo step has no cards");
        ParseCardList(move.discardCards);
        ParseCardList(move.topCardWhenBuyingFromDiscard);
        RankOfNumber(move.rank);
    }
}

} // namespace
} // namespace Canasta

template <>
struct Engine::JsonConverter<Canasta::RankTexts>
{
    static Json Write(const Canasta::RankTexts& map)
    {
        Json object = Json::object();
        for (const auto& [rank, cards] : map.entries)
            object[EnumName(rank)] = cards;
        return object;
    }

    static void Read(const Json& json, Canasta::RankTexts& map)
    {
        Canasta::Require(json.is_object(), "Expected card lists by rank");
        // A name and a number for the same rank end up in one entry, since both resolve to the
        // same key.
        for (const auto& [key, cards] : json.items())
            ReadJson(cards, map[Canasta::RankOfKey(key)]);
    }
};

template <class Key, class T, std::size_t Size>
struct Engine::JsonConverter<Canasta::EnumArray<Key, T, Size>>
{
    static Json Write(const std::array<T, Size>& items) { return ToJson(items); }

    static void Read(const Json& json, std::array<T, Size>& items)
    {
        // Longer arrays pass and their surplus is ignored: for a Size of 2, three items give the
        // first two, and one item is refused.
        Canasta::Require(json.is_array() && json.size() >= Size, "Expected an array of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            ReadJson(json[i], items[i]);
    }
};

namespace Canasta
{

std::string& RankTexts::operator[](Rank rank)
{
    const auto found = std::ranges::find(entries, rank, &std::pair<Rank, std::string>::first);
    // Adding a rank can move the entries, so a returned reference holds only until the next new
    // rank.
    return found != entries.end() ? found->second : entries.emplace_back(rank, "").second;
}

// Clears cards and undo steps only. The seed, the player count and the turn stay as they were.
void Data::ClearAllCardData()
{
    handMelds = {};
    tableMelds = {};
    redThrees = {};
    discards.clear();
    undoMoves.clear();
}

int Data::CountPlayers() const
{
    const auto hands = std::ranges::count_if(handMelds, [](const RankTexts& hand) { return !hand.entries.empty(); });
    // Anything but 2 counts as 4: a stored 3 gives 4, and so does a record with neither a count
    // nor hands.
    return (totalPlayers != 0 ? totalPlayers : hands) == 2 ? 2 : 4;
}

std::string Data::ToText() const
{
    return Engine::ToJsonText(*this);
}

Data Data::FromText(std::string_view text)
{
    const Engine::Json json = Engine::ParseJson(text);
    Require(json.is_object(), "Expected an object");
    Data data = Engine::FromJson<Data>(json);

    CheckCardLists(data);
    Require(data.startingPlayer >= 0 && data.startingPlayer < data.CountPlayers(), "Nobody sits at startingPlayer");
    const bool inTurn = data.humanState >= 0 && data.humanState <= static_cast<int>(TurnState::BeforeDiscard);
    // humanState matters only when player 0 is to go on in a running round. A value of -1 passes
    // if player 2 is next or the round is new, but is refused for player 0 in mid-round.
    Require(inTurn || data.startingPlayer != 0 || data.newRound, "The human's turn cannot go on from humanState");
    return data;
}

} // namespace Canasta
