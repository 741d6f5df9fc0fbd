#pragma once

#include "game/flow/Configs.h"
#include "table/holders/HandView.h"

#include <map>
#include <optional>

namespace Canasta
{

/// The human's hand: face up, one column for each rank, from Jokers and Twos up to Aces. A column can be fanned out so
/// that its cards can be picked one by one. The holder's own list has only the first card of each column.
class HumanHandView final : public HandView, public IHumanHandView
{
public:
    explicit HumanHandView(Nameplate& nameplate) : HandView(Seat::Bottom, nameplate, true) {}

    /// From the first column's middle to the last one's. Here the anchor's y is measured from the bottom edge.
    float defaultWidth = 3.62f;
    /// How far a phone's anchor sinks as the screen grows taller.
    float nonDefaultOffsetY = 0.13f;

    void SetupPositionsAndSizes() override;
    void AddCard(CardView& card) override;
    Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation) override;
    void RemoveCard(CardView& card) override;
    void UpdateCardCount() override;
    void AdjustCardPosition(bool skipLastAdded) override;

    /// Front card first. Empty for a rank that has not been sorted in.
    CardList GetCardsOfRank(Rank rank) const override;
    /// A wild column may be out beside a natural one, but two natural ones may not.
    void ExpandCards(Rank rank) override;
    void DisableCardsExpansion() override;

protected:
    void Awake() override { _playerHandLayout = Configs::Preferences().playerHandLayout; }
    bool IsSortedIn(const CardView& card) const override { return Contains(GetCardsOfRank(card.GetRank()), &card); }
    void SortIn(CardView& card) override;

private:
    void PlaceColumn(std::size_t column);
    /// The height of one of a column's cards.
    float GetVerticalPosition(std::size_t index, std::size_t cards) const;
    void FanOut(Rank rank);
    void FoldBack(std::optional<Rank> rank);

    PlayerHandLayout _playerHandLayout{};
    std::map<Rank, CardList> _cardsDictionary;
    bool _isExpanded = false;
    std::optional<Rank> _expandedRank;
    std::optional<Rank> _expandedWildRank;
};

} // namespace Canasta
