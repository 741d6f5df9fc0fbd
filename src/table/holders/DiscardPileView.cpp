/*
 * Lays the discards in a row in two stages. AddCard by reference puts a card on a waiting list;
 * the step-wise AddCard then lays all waiting cards on top, waits if asked, and slides the wild
 * card out from under the cards that cover it. _freezingCard and _wildCardOriginalPos are shared
 * by the laying, the slide and UpdateCardCount, which fits the border, counter and badge to the
 * row.
 */
#include "table/holders/DiscardPileView.h"

#include "game/cards/CardUtils.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"
#include "table/TableStyle.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace TableStyle;

constexpr float DistanceBetweenCards = 0.00925f;
constexpr int WildObstructionNeededToPush = 5;
constexpr Vec2 WildCardPosAdjustment{0.2f, 0};
constexpr Vec2 WildCardPosIncrement{0.00925f, 0};
constexpr Rotation WildCardRotation{0, 0, -90};
constexpr Vec2 CounterPosition{0, -0.5f};
constexpr int CardsPerShadow = 9;

bool IsWild(const CardView* card)
{
    return CardUtils::IsWildCard(*card);
}

} // namespace

int DiscardPileView::MaximumCardsDisplayed()
{
    // The cast cuts the fraction off: a factor of 1.3 gives 20 places.
    return ScreenManager::IsTabletLandscape() ? static_cast<int>(ScreenManager::Facts().screenFactor.x * 16) : 30;
}

Vec2 DiscardPileView::GetCardPosition(int index, const CardView& card)
{
    // With 30 places, a natural card at index 45 lies at 30 * 0.00925 = 0.2775, and a wild one
    // three steps before that.
    const int place = std::min(index, MaximumCardsDisplayed()) - (IsWild(&card) ? 3 : 0);
    return {static_cast<float>(place) * DistanceBetweenCards, 0};
}

void DiscardPileView::Awake()
{
    FurnishAsPile(CounterPosition);
    _frozenBadge = &Furniture::Add(GetObject(), "Frozen", Sprite{"table/frozen.svg", {0.34f, 0.34f}}, Order::Labels);
    _collider = &GetObject().Add<Collider>(Rect{-0.5f, -0.66f, 1.6f, 1.32f});
    _collider->SortingOrder = Order::DiscardPile;
    _collider->OnPointerClick.Subscribe(*this, &DiscardPileView::OnPointerClick);
}

Routine DiscardPileView::AddCard(CardView* card, bool, bool waitForAnimation)
{
    AddCard(*card);
    co_await AnimateCards(waitForAnimation);
    PushOutFreezingCard();
}

Routine DiscardPileView::AnimateCards(bool waitForAnimation)
{
    for (CardView* card : std::exchange(_waitAnimationCards, {}))
        LayOnTop(*card);
    if (waitForAnimation)
        co_await Configs::Preferences().AnimationWaitSeconds();
}

void DiscardPileView::LayOnTop(CardView& card)
{
    const int index = static_cast<int>(_currentCards.size());
    Pose target{GetCardPosition(index, card)};
    if (IsWild(&card))
    {
        // Both fields are set before CardHolder::AddCard, since that calls UpdateCardCount, which
        // reads them to size the border.
        _freezingCard = &card;
        _wildCardOriginalPos = target.position + WildCardPosAdjustment;
        target = {_wildCardOriginalPos, WildCardRotation};
    }
    CardHolder::AddCard(card);

    card.isOnDiscardPile = true;
    card.SetInteractable(false);
    AdjustUniqueCard(card, target, index);
}

void DiscardPileView::PushOutFreezingCard()
{
    const auto found = std::ranges::find(_currentCards, _freezingCard);
    if (found == _currentCards.end())
        return;
    const int index = static_cast<int>(found - _currentCards.begin());
    // With 12 cards and the wild one at index 4 this gives 12 - 4 - 5 = 3 steps, a slide of
    // 0.02775. The slide is measured from the original place, so repeated calls do not add up.
    const int steps =
        std::min(static_cast<int>(_currentCards.size()), MaximumCardsDisplayed()) - index - WildObstructionNeededToPush;
    if (steps > 0)
        AdjustUniqueCard(*_freezingCard,
                         {_wildCardOriginalPos + WildCardPosIncrement * static_cast<float>(steps), WildCardRotation},
                         index);
}

void DiscardPileView::AdjustUniqueCard(CardView& card, const Pose& target, int index)
{
    Adopt(card);
    // This has to follow Adopt, which switches the shadow on: one card in nine and the wild ones
    // keep it.
    SpriteOf(card).SetCastsShadow(index % CardsPerShadow == 0 || IsWild(&card));
    SpriteOf(card).SetSortOrder(static_cast<float>(index), false, Order::DiscardPile);
    MoveCard(card, target);
}

void DiscardPileView::RemoveCard(CardView& card)
{
    std::erase(_waitAnimationCards, &card);
    std::erase(_currentCards, &card);
    card.isOnDiscardPile = false;
    if (std::ranges::none_of(_currentCards, IsWild))
        _freezingCard = nullptr;
    UpdateCardCount();
}

void DiscardPileView::UpdateCardCount()
{
    CardHolder::UpdateCardCount();
    const float row =
        static_cast<float>(std::min<int>(std::ssize(_currentCards), MaximumCardsDisplayed())) * DistanceBetweenCards;
    // A card lying across is as wide as a card is high, so it sticks out by half the difference of
    // the two sides.
    const float reach =
        _freezingCard ? std::max(row + 0.135f, _wildCardOriginalPos.x) + (CardSize.y - CardSize.x) / 2 : row;
    StretchBorder(reach);

    // Opacity hides the counter of an empty pile, which leaves the active flag to
    // ToggleCardCounterDisplay.
    _cardCounterText->SetOpacity(_currentCards.empty() ? 0 : 1);
    _cardCounterText->GetObject().SetLocalPosition(CounterPosition + Vec2{row, 0});
    _frozenBadge->SetEnabled(_freezingCard != nullptr);
    _frozenBadge->GetObject().SetLocalPosition({reach + CardSize.x / 2 - 0.12f, -0.4f});
}

void DiscardPileView::OnPointerClick()
{
    using enum TutorialState;
    for (const TutorialState step : {first_discard, second_selectDiscard, second_discard})
        Presentation::Tutorial().AdvanceFrom(step);
    InvokeIfSet(_onClick);
}

} // namespace Canasta
