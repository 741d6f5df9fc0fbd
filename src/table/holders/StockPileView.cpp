/*
 * Keeps a stack as a list whose last entry is the top card, and derives each card's place, draw
 * order and shadow from its index there. Adding and removing cards changes the list and the cards'
 * own state, while AdjustCardPosition lays out the whole stack. It ends with UpdateCardCount,
 * which reads the top card's new place to set the counter and the border. A rotation runs the same
 * layout again, because the direction of the shift depends on it.
 */
#include "table/holders/StockPileView.h"

#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

constexpr float DistanceBetweenCardsX = -0.0035f;
constexpr Vec2 LocalPosInLastCard{0, -0.5f};
/// If every card of the stack had a shadow, they would add up to black.
constexpr std::size_t CardsPerShadow = 24;

} // namespace

void StockPileView::Awake()
{
    FurnishAsPile(LocalPosInLastCard);
}

void StockPileView::Start()
{
    UpdateCardCount();
    ScreenManager::OnRotationDetected().Subscribe(*this, [this] { AdjustCardPosition(); });
}

void StockPileView::OnDisable()
{
    ScreenManager::OnRotationDetected().Unsubscribe(*this);
}

void StockPileView::AddCard(CardView& card)
{
    _currentCards.push_back(&card);
    Receive(card);
}

Routine StockPileView::AddCard(CardView* card, bool animate, bool waitForAnimation)
{
    co_await CardHolder::AddCard(card, animate, waitForAnimation);
    // The card may have left the list during the wait, and must then not be marked as stock again.
    if (!Contains(_currentCards, card))
        co_return;
    Receive(*card);
    AdjustCardPosition();
}

void StockPileView::Receive(CardView& card)
{
    if (SetFaceUp())
        SpriteOf(card).SetFaceUp();
    card.isOnStockPile = true;
    Adopt(card);
    // Off until AdjustCardPosition decides by index which cards cast one.
    SpriteOf(card).SetCastsShadow(false);
}

void StockPileView::RemoveCard(CardView& card)
{
    CardHolder::RemoveCard(card);
    card.isOnStockPile = false;
    if (_currentCards.empty())
        _cardCounterText->SetOpacity(0);
}

void StockPileView::UpdateCardCount()
{
    CardHolder::UpdateCardCount();
    // The cards must have been placed before this is read. An empty stack counts as having its top
    // at the origin.
    const Vec2 top =
        _currentCards.empty() ? Vec2{} : SpriteOf(*_currentCards.back()).GetObject().GetLocalPose().position;
    _cardCounterText->GetObject().SetLocalPosition(top + LocalPosInLastCard);
    StretchBorder(top.x);
}

void StockPileView::AdjustCardPosition()
{
    for (std::size_t i = 0; i < _currentCards.size(); ++i)
    {
        CardSprite& card = SpriteOf(*_currentCards[i]);
        card.GetObject().SetLocalPosition(PlaceOf(i));
        card.SetSortOrder(static_cast<float>(i), true, 0);
        // Indices 0, 24, 48 and so on: a stack of 50 cards casts three shadows.
        card.SetCastsShadow(i % CardsPerShadow == 0);
    }
    UpdateCardCount();
}

Furniture::ArrowSide StockPileView::TutorialArrowSide() const
{
    return ScreenManager::IsTabletLandscape() ? Furniture::ArrowSide::Left : Furniture::ArrowSide::Top;
}

Vec2 StockPileView::PlaceOf(std::size_t index) const
{
    // The stack leans left, or right on a tablet in landscape: index 40 lies at -0.14 or at 0.14.
    const float step = ScreenManager::IsTabletLandscape() ? -DistanceBetweenCardsX : DistanceBetweenCardsX;
    return {step * static_cast<float>(index), 0};
}

void StockPileView::Force(CardSpan newCards)
{
    // This must come before the list is replaced, or the dropped cards could no longer be found.
    for (CardView* card : _currentCards)
        if (!Contains(newCards, card))
            SpriteOf(*card).GetObject().Destroy();
    _currentCards.assign(newCards.begin(), newCards.end());
}

} // namespace Canasta
