#pragma once

#include "game/cards/CardView.h"

#include <optional>

namespace Canasta
{

class IMeldSlotView;
class PlayerController;

/// Cards of one rank with the wild cards that stand in for it, planned in a hand or laid on a partnership's table.
class Meld
{
public:
    explicit Meld(Rank rank = Rank::Joker, IMeldSlotView* slot = nullptr) : MeldSlotView(slot), _rank(rank) {}

    /// One empty meld for each rank.
    static PerRank<Meld> OnePerRank();
    /// The same cards in a list of its own.
    static std::optional<Meld> Clone(const Meld* from);

    Rank GetRank() const { return _rank; }
    void SetRank(Rank rank) { _rank = rank; }
    int Count() const { return static_cast<int>(Cards.size()); }
    bool HasCards() const { return !Cards.empty(); }
    bool IsCanasta() const;
    /// 500 for a natural canasta, 300 for a mixed one, and 0 for a shorter meld.
    int GetCanastaBonus() const;

    /// Unless the card is a wild one on loan (`wildExtension`), the meld takes its rank.
    void AddCardInHand(CardView& card, bool wildExtension = false);
    void Reset() { Cards.clear(); }

    /// For a meld on the table. Without a player, the one whose turn it is plays. A restored card comes from no hand.
    void PlayCardOnTable(CardView& card, bool waitForAnimation, PlayerController* player = nullptr,
                         bool persistenceLoading = false);
    /// For a meld in a hand: lays all of it on the table, wild cards first.
    void PlayMeldInHand(PlayerController& player);

    /// The bonus that the points counter has yet to add, and the one that it must take back.
    int GetValueIfNewCanasta();
    int ReduceValueIfWasCanasta();

    /// In the order in which they joined.
    CardList Cards;
    /// Null until the meld is on the table.
    IMeldSlotView* MeldSlotView;
    bool isRedThree = false;

private:
    void TakeSlotOfTableMeld(PlayerController& player);

    Rank _rank;
    int _bonusCountedInHud = 0;
};

} // namespace Canasta
