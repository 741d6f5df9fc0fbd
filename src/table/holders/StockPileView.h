#pragma once

#include "table/holders/CardHolder.h"

namespace Canasta
{

/// The stock: a slightly shifted stack, with its count riding on the top card. Cards jump into it and are never
/// animated.
class StockPileView final : public CardHolder, public IStockPileView
{
public:
    StockPileView() : CardHolder(false) {}

    /// Leaves the count and the stack as they are: AdjustCardPosition follows a batch.
    void AddCard(CardView& card) override;
    Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation) override;
    void RemoveCard(CardView& card) override;
    void UpdateCardCount() override;

    using CardHolder::AdjustCardPosition;
    void AdjustCardPosition() override;
    /// Keeps exactly these cards, and destroys the others that it holds.
    void Force(CardSpan newCards) override;
    void ToggleCardCounterDisplay(bool shown) override { CardHolder::ToggleCardCounterDisplay(shown); }
    void ToggleBorderHighlight(bool on) override { CardHolder::ToggleBorderHighlight(on); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    /// On a tablet the partner's name lies just above the stock.
    Furniture::ArrowSide TutorialArrowSide() const override;

private:
    void Receive(CardView& card);
    Engine::Vec2 PlaceOf(std::size_t index) const;
};

} // namespace Canasta
