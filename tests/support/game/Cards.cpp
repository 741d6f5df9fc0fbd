/*
 * Turns short card codes into test cards, and a Position into the record that the game resumes
 * from. ToRecord files the codes by seat, team and rank, and gathers them all in one list on the
 * way. When a stock size is set, DeckWithout takes that list out of a full deck, and the surplus
 * goes under the named discards.
 */
#include "support/game/Cards.h"

#include "game/cards/MeldUtils.h"

namespace Testing
{

using namespace Canasta;

namespace
{

void Append(std::string& codes, const std::string& more)
{
    codes += (codes.empty() || more.empty() ? "" : "|") + more;
}

std::vector<CardStruct> DeckWithout(const std::string& codes)
{
    std::vector<CardStruct> deck(4, CardStruct());
    for (const Rank rank : std::span(AllRanks).subspan(1))
        for (const Suit suit : {Suit::Diamonds, Suit::Hearts, Suit::Spades, Suit::Clubs})
            deck.insert(deck.end(), 2, {rank, suit});
    for (const CardStruct card : ParseCardList(codes))
        if (const auto found = std::ranges::find(deck, card); found != deck.end())
            deck.erase(found);
    return deck;
}

} // namespace

Cards::Cards(std::string_view codes)
{
    // A deque leaves its elements in place when it grows at the end, so the pointers in the list
    // stay valid.
    for (const CardStruct name : ParseCardList(codes))
        _list.push_back(&_cards.emplace_back(name));
}

CardList Pick(std::string_view codes, CardList from)
{
    CardList picked;
    for (const CardStruct name : ParseCardList(codes))
    {
        CardView* card = FindCard(from, name);
        if (!card)
            throw std::invalid_argument("There is no " + ShortCode(name) + " among " + GetCardsCode(from));
        // A card once taken leaves the list, so "8H|8H" gives two different cards or throws.
        std::erase(from, card);
        picked.push_back(card);
    }
    return picked;
}

Data Position::ToRecord() const
{
    Data data{.wasSaved = true,
              .humanBoughtFromStock = drawn,
              .startingPlayer = turn,
              .totalPlayers = hands[Seat::Left].empty() ? 2 : 4,
              .humanState = static_cast<int>(drawn ? TurnState::BeforeDiscard : TurnState::Draw),
              .redThrees = redThrees,
              .roundSeed = seed};

    std::string placed = discards;
    for (const Seat seat : AllSeats)
    {
        Append(placed, hands[seat]);
        for (const CardStruct card : ParseCardList(hands[seat]))
            Append(data.handMelds[seat][card.rank], ShortCode(card));
    }
    for (const TeamId team : BothTeams)
    {
        Append(placed, redThrees[team]);
        for (const std::string& meld : team == TeamId::Us ? us : them)
        {
            Append(placed, meld);
            data.tableMelds[team][MeldUtils::GetNaturalCardsRank(Cards(meld))] = meld;
        }
    }

    // The size must not exceed what is left of the deck. With 60 cards left and a size of 5, the
    // first 55 go to the bottom of the pile. The span only points into rest, which therefore has
    // to outlive the loop.
    if (stockSize)
        for (const std::vector<CardStruct> rest = DeckWithout(placed);
             const CardStruct card : std::span(rest).first(rest.size() - static_cast<std::size_t>(*stockSize)))
            Append(data.discards, ShortCode(card));
    Append(data.discards, discards);
    return data;
}

} // namespace Testing
