#pragma once

#include "table/holders/CardHolder.h"

#include <limits>

namespace Canasta
{

/// One meld on the table: a column that runs down from the slot, wild cards first. It is squeezed as it grows, and
/// marked once it is a canasta. Every card keeps a strip that shows its rank and suit.
class MeldSlotView final : public CardHolder, public IMeldSlotView
{
public:
    struct Gaps
    {
        float cardOffsetY = 0.4f;
        float cardOffsetCanastaY = 0.17f;
        /// What a canasta adds after each wild card.
        float wildCardsOffsetMultiplierCanasta = 0.03f;
        /// From its first card to its last, a meld closes up to stay within this.
        float longest = std::numeric_limits<float>::infinity();
        /// From this many cards on, the meld keeps about the same length.
        int maxCardsToRegularOffset = 4;
    };

    explicit MeldSlotView(Rank meldRank) : CardHolder(true), meldRank(meldRank) {}

    const Rank meldRank;
    Gaps gaps;
    /// The next request for the tutorial's highlight is swallowed.
    bool willTriggerTutorialHighlight = true;

    void SetReference(Meld* meld) override { _meldReference = meld; }
    bool HasReference() const { return _meldReference != nullptr; }
    /// By the model's count, which runs ahead of the slot's.
    bool HasCards() const;

    void AddCard(CardView& card) override;
    Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation) override;
    void RemoveCard(CardView& card) override;
    void AdjustCardPosition(bool skipLastAdded) override;
    void ForceAdjustPositions();
    Engine::Vec2 GetCardPositionInMeld(std::size_t index) const;
    void UpdateBaseSortOrder(int sortOrder);
    /// Lays the cards out again when the room changes.
    void FitInto(float longest);

    /// Brings, moves, changes or takes away the marker on the last card.
    void CheckCanasta();
    /// Null unless the slot shows a canasta.
    const Engine::Renderer* GetCanastaIndicator() const;

    void SetTutorialHighlight(bool value) override;

protected:
    /// On a tablet the area's header lies just above the first card.
    Furniture::ArrowSide TutorialArrowSide() const override;

private:
    float GetDistance(std::size_t index) const;

    Meld* _meldReference = nullptr;
    CardList _lastAddedCards;
    int _baseSortOrder = 1;
    Engine::Handle<Engine::SceneObject> _currentCanastaIndicator;
    Engine::Handle<CardSprite> _cardWithArrow;
};

} // namespace Canasta
