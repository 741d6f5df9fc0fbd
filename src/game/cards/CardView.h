#pragma once

#include "engine/core/Object.h"
#include "game/cards/CardCodes.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <vector>

namespace Canasta
{

class ICardSprite;
class ITable;
class Meld;

/// One of the cards of a round, as the rules, the computer players and the saved game know it. The dealer owns it, and
/// the table draws it through its sprite.
class CardView
{
public:
    explicit CardView(CardStruct name = {}) : _name(name) {}
    CardView(const CardView&) = delete;
    CardView& operator=(const CardView&) = delete;

    /// Gives the card its identity and a sprite on the table.
    void Setup(Rank rank, Suit suit, ITable& table);

    Rank GetRank() const { return _name.rank; }
    Suit GetSuit() const { return _name.suit; }
    CardStruct GetName() const { return _name; }
    /// "QH"
    std::string GetShortName() const { return ShortCode(_name); }
    /// "Queen Hearts"
    std::string GetFullName() const;

    ICardSprite& GetSprite() const { return *_sprite; }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    bool IsHighlighted() const { return _isHighlighted; }
    /// A card that the tutorial's present step asks for keeps its highlight.
    void SetHighlight(bool highlighted);
    bool IsAskedForByTutorial() const;

    void OnBeMelded(Meld& meld, bool meldingOnTable);

    /// The meld that it joined last, in a hand or on the table.
    Meld* CurrentMeld = nullptr;
    bool isMeldedOnTable = false;
    /// It has lain on the discard pile this round, so everybody knows who took it.
    bool visibleToPlayers = false;

    // Kept by the table, so they trail the model while moves are queued.
    bool isOnStockPile = false;
    bool isOnDiscardPile = false;

    // Scratch values of the computer players.
    int discardPoints0 = 0;
    int discardPoints1 = 0;
    int discardPoints2 = 0;
    bool clearToPlayOnTable = false;
    bool markedForSneakyPlay = false;

private:
    CardStruct _name;
    Engine::Handle<ICardSprite> _sprite;
    bool _isInteractable = false;
    bool _isHighlighted = false;
};

using CardList = std::vector<CardView*>;
using CardSpan = std::span<CardView* const>;

/// "8H|8S|Joker"
std::string GetCardsCode(CardSpan cards);

inline bool Contains(CardSpan cards, const CardView* card)
{
    return std::ranges::find(cards, card) != cards.end();
}

/// The first card of that name, or null.
inline CardView* FindCard(CardSpan cards, CardStruct name)
{
    const auto found = std::ranges::find(cards, name, &CardView::GetName);
    return found == cards.end() ? nullptr : *found;
}

/// The last card of that name, or null.
inline CardView* FindLastCard(CardSpan cards, CardStruct name)
{
    const auto found = std::ranges::find(cards | std::views::reverse, name, &CardView::GetName);
    return found == cards.rend() ? nullptr : *found;
}

template <std::predicate<CardView*> Predicate>
CardList CardsWhere(CardSpan cards, Predicate predicate)
{
    CardList matching;
    std::ranges::copy_if(cards, std::back_inserter(matching), predicate);
    return matching;
}

} // namespace Canasta
