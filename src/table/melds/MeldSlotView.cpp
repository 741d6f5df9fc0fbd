/*
 * Lays out one meld's cards in a sorted column, and keeps the canasta marker and the tutorial's
 * highlight in step with them. Spacing follows the model's meld, set through SetReference, while
 * order and marker follow the cards that the slot itself holds. A card that arrives by the routine
 * is listed in _lastAddedCards while it is on its way, so that other layouts can leave its flight
 * alone. CheckCanasta runs after a card has been added by the routine or removed, since the marker
 * hangs on whichever card is last.
 */
#include "table/melds/MeldSlotView.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/scene/PoseTweens.h"
#include "game/cards/Meld.h"
#include "game/cards/MeldUtils.h"
#include "game/flow/Configs.h"
#include "table/TableStyle.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

// In the strip of the card that stays in sight when the melds overlap.
constexpr Vec2 CanastaIndOffset{-0.16f, -0.27f};
constexpr Vec2 CanastaIndSize{0.43f, 0.51f};
const Sprite NaturalCanastaIndicator{"table/canasta-natural.svg", CanastaIndSize};
const Sprite MixedCanastaIndicator{"table/canasta-mixed.svg", CanastaIndSize};

int SlotKey(const CardView* card)
{
    // Sorted from high to low, this puts Jokers first, then Twos, then the natural cards.
    const Rank rank = card->GetRank();
    return rank == Rank::Joker ? 20 : rank == Rank::Two ? 19 : static_cast<int>(rank);
}

/// Comes down on the card like a seal.
void Stamp(SceneObject& marker)
{
    // OutBack overshoots its target, so the marker shrinks a little below full size before it
    // settles.
    marker.SetLocalScale({2.2f, 2.2f});
    ScaleTo(marker, {1, 1}, 0.35f).SetEase(Ease::OutBack);
}

} // namespace

bool MeldSlotView::HasCards() const
{
    return _meldReference && _meldReference->HasCards();
}

void MeldSlotView::AddCard(CardView& card)
{
    Adopt(card);
    CardHolder::AddCard(card);
}

Routine MeldSlotView::AddCard(CardView* card, bool, bool waitForAnimation)
{
    // This must precede the layout below, which flies only the listed cards in and slides the
    // rest.
    AddOnce(_lastAddedCards, card);
    Adopt(*card);
    const auto isLower = [card](const CardView* other) { return SlotKey(other) < SlotKey(card); };
    // Goes in before the first lower card, so equals keep their order of arrival: a Two joining
    // Joker, Two, Seven, Seven lands at index 2.
    _currentCards.insert(std::ranges::find_if(_currentCards, isLower), card);
    AdjustCardPosition(false);

    if (waitForAnimation)
        co_await Configs::Preferences().AnimationWaitSeconds();
    // MoveCard's callback may have erased it already; a second erase does no harm. Without a wait,
    // the card is unlisted and the canasta checked at once.
    std::erase(_lastAddedCards, card);
    CheckCanasta();
}

void MeldSlotView::RemoveCard(CardView& card)
{
    CardHolder::RemoveCard(card);
    std::erase(_lastAddedCards, &card);
    // Once the meld is gone, the cards that remain are not spaced out anew.
    if (HasReference())
        ForceAdjustPositions();
    // Undo takes the meld away before its cards, so this must not depend on there being one.
    CheckCanasta();
}

void MeldSlotView::ForceAdjustPositions()
{
    Tessel::Debug::Log("ForceAdjustPositions!");
    AdjustCardPosition(true);
}

void MeldSlotView::AdjustCardPosition(bool skipLastAdded)
{
    for (std::size_t i = 0; i < _currentCards.size(); ++i)
    {
        CardView* card = _currentCards[i];
        const Pose target{GetCardPositionInMeld(i)};
        // Cards take consecutive orders from the base: with a base of 20, the third card gets 22.
        SpriteOf(*card).SetSortOrder(static_cast<float>(static_cast<int>(i) + _baseSortOrder), false, 0);
        if (!Contains(_lastAddedCards, card))
            SpriteOf(*card).Animator().AnimateSimpleWithoutRoutine(
                target, {.onStart = [card] { SpriteOf(*card).SetFaceUp(); }});
        else if (!skipLastAdded)
            MoveCard(*card, target, [this, card] { std::erase(_lastAddedCards, card); });
    }
}

Vec2 MeldSlotView::GetCardPositionInMeld(std::size_t index) const
{
    return {0, -GetDistance(index)};
}

float MeldSlotView::GetDistance(std::size_t index) const
{
    constexpr float SqueezePerCard = 0.07f;
    const auto place = static_cast<float>(index);
    // A negative room would turn the column upwards, so it counts as none.
    const float room = std::max(gaps.longest, 0.0f);
    if (_meldReference && _meldReference->IsCanasta())
    {
        // It closes up to stay within its room, and a room too short even for the wild cards' gaps shortens those
        // too: no card may lie above the one before it.
        const float last = std::max(static_cast<float>(_currentCards.size()) - 1, 1.0f);
        // At least 1, so that a slot with one card or none does not divide by zero. The wild cards
        // are capped by it because only the gaps between cards take up length.
        const float wildCards = std::min(static_cast<float>(MeldUtils::GetWildCardsCount(_currentCards)), last);
        const float wildGap = std::min(gaps.wildCardsOffsetMultiplierCanasta, room / std::max(wildCards, 1.0f));
        // Seven cards, two of them wild, in a room of 0.78: the wild gaps stay 0.03, the common
        // gap becomes (0.78 - 0.06) / 6 = 0.12, and the last card lies at 0.72 + 0.06 = 0.78. With
        // unlimited room the gap stops at cardOffsetCanastaY.
        const float gap = std::clamp((room - wildGap * wildCards) / last, 0.0f, gaps.cardOffsetCanastaY);
        return gap * place + wildGap * std::min(place, wildCards);
    }

    // The model's count may be ahead of the slot's, so cards already take the spacing of the meld
    // to come.
    const auto cards = static_cast<float>(_meldReference ? _meldReference->Cards.size() : 0);
    const auto limit = static_cast<float>(gaps.maxCardsToRegularOffset);
    // With the default gaps, four cards stand 0.4 apart and span 1.2; five stand (1.6 - 0.07) / 5
    // = 0.306 apart and span about 1.22.
    const float step =
        cards < limit ? gaps.cardOffsetY : (gaps.cardOffsetY * limit - (cards - limit) * SqueezePerCard) / cards;
    // A meld that would run out of its room closes up too.
    const float length = step * std::max(cards - 1, 0.0f);
    // Scaling by room / length puts the last card exactly at the room's end: five cards in a room
    // of 1 stand 0.25 apart.
    return place * (length > room ? room / length * step : step);
}

void MeldSlotView::FitInto(float longest)
{
    // The team's layout calls this for each active slot every time, so an unchanged room must not
    // restart the cards' animations.
    if (gaps.longest == longest)
        return;
    gaps.longest = longest;
    AdjustCardPosition(true);
}

void MeldSlotView::UpdateBaseSortOrder(int sortOrder)
{
    _baseSortOrder = sortOrder;
    // Gives the same base-plus-index orders as AdjustCardPosition, but without moving a card.
    for (CardView* card : _currentCards)
        SpriteOf(*card).SetSortOrder(static_cast<float>(sortOrder++), true, 0);
    if (_currentCanastaIndicator)
        _currentCanastaIndicator->Get<Renderer>()->SetSortingOrder(SpriteOf(*_currentCards.back()).GetFinalSortOrder() +
                                                                   1);
}

void MeldSlotView::CheckCanasta()
{
    // Both the red threes' slot and that of the Threes have this rank, so neither is ever marked.
    if (meldRank == Rank::Three)
        return;
    if (!MeldUtils::CheckCanastaCount(_currentCards))
        return Furniture::Remove(_currentCanastaIndicator);

    CardSprite& last = SpriteOf(*_currentCards.back());
    // The sound and the stamp belong to a new marker only; a canasta that grows further just has
    // its marker moved.
    if (!_currentCanastaIndicator)
    {
        PlayEffect(Clips::CanastaMade);
        _currentCanastaIndicator = &Furniture::Add(last.GetObject(), "Canasta marker", {}, 0).GetObject();
        Stamp(*_currentCanastaIndicator);
    }
    // As a child of the last card, the marker travels with it. The parent is set again each time
    // because another card may be last now.
    _currentCanastaIndicator->SetParent(&last.GetObject(), false);
    _currentCanastaIndicator->SetLocalPosition(CanastaIndOffset);

    Renderer& marker = *_currentCanastaIndicator->Get<Renderer>();
    // Chosen afresh each time: a wild card that joins a natural canasta makes it mixed, and taking
    // it back reverses that.
    marker.SetContent(MeldUtils::HasWildCard(_currentCards) ? MixedCanastaIndicator : NaturalCanastaIndicator);
    marker.SetSortingOrder(last.GetFinalSortOrder() + 1);
}

const Renderer* MeldSlotView::GetCanastaIndicator() const
{
    return _currentCanastaIndicator ? _currentCanastaIndicator->Get<Renderer>() : nullptr;
}

void MeldSlotView::SetTutorialHighlight(bool value)
{
    // Only a request to switch on uses up the flag; one to switch off always goes through to the
    // clearing below.
    if (value && std::exchange(willTriggerTutorialHighlight, false))
        return;

    // A wild card that has joined since may have taken the first place.
    if (const Handle<CardSprite> card = std::exchange(_cardWithArrow, nullptr))
        card->SetTutorialHighlight(false, 0);
    Furniture::Remove(_currentTutorialArrow);
    Furniture::Remove(_currentTutorialSquare);
    if (!value || _currentCards.empty())
        return;

    // The frame spans from the first card to the last: three cards 0.4 apart give a length of 0.8,
    // so its centre lies 0.4 below the slot and it is 0.8 taller than for one card.
    const float length = GetDistance(_currentCards.size() - 1);
    const Rect frame = Rect::Around({0, -length / 2}, TableStyle::CardSize + Vec2{0.16f, 0.16f + length});
    _currentTutorialSquare = &Furniture::AddTutorialFrame(GetObject(), frame.Size(), frame.Centre());
    // From the top it is the first card's own arrow, which rises by the meld's length and goes where the card goes.
    if (const Furniture::ArrowSide side = TutorialArrowSide(); side != Furniture::ArrowSide::Top)
        _currentTutorialArrow = &Furniture::AddTutorialArrow(GetObject(), frame, side);
    else
    {
        _cardWithArrow = &SpriteOf(*_currentCards.front());
        _cardWithArrow->SetTutorialHighlight(true, static_cast<int>(_currentCards.size()));
    }
    for (CardView* card : _currentCards)
        card->SetInteractable(true);
}

Furniture::ArrowSide MeldSlotView::TutorialArrowSide() const
{
    return ScreenManager::IsTabletLandscape() ? Furniture::ArrowSide::Right : Furniture::ArrowSide::Top;
}

} // namespace Canasta
