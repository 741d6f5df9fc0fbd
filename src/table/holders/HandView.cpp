/*
 * Keeps a hand's cards in a row, highest rank first. A plain AddCard notes the card, and the next
 * animated add sorts the noted cards in, adopts them and lays the row out. For removal, registered
 * cards keep their places while they wait, and once the last of them has been removed CloseUpAfter
 * closes the row.
 */
#include "table/holders/HandView.h"

#include "game/flow/Configs.h"
#include "table/TableStyle.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

constexpr Vec2 EditorPos{0.38f, 0};
constexpr float EditorScale = 0.5f;

// The floor keeps the row of a player who has taken an enormous pile from shrinking to nothing and turning round.
float Tightness(int cards)
{
    // 20 cards give 1 - 0.035 * 8 = 0.72, and the floor holds from 35 cards on.
    return std::max(1 - 0.035f * static_cast<float>(std::max(cards - 12, 0)), 0.2f);
}

} // namespace

HandView::HandView(Seat seat, Nameplate& nameplate, bool setFaceUp)
    : CardHolder(setFaceUp), _seat(seat), _nameplate(nameplate)
{
    // The nameplate serves as the counter, so ToggleCardCounterDisplay shows or hides the whole
    // plate.
    _cardCounterText = &nameplate.GetRenderer();
}

bool HandView::IsOpenSideHand() const
{
    return Configs::Preferences().showCardsFaceUp && (_seat == Seat::Left || _seat == Seat::Right);
}

void HandView::SetupPositionsAndSizes()
{
    // The base sets scale and position afresh, so the changes below do not pile up when this is
    // called again.
    CardHolder::SetupPositionsAndSizes();
    _width = (1 - ScreenManager::Facts().screenFactor.x) * offsetX;

    Pose pose = GetObject().GetLocalPose();
    if (IsOpenSideHand())
    {
        pose.scale = pose.scale * EditorScale;
        pose.position = pose.position + EditorPos;
    }
    // The right hand mirrors the left: it is measured from the right edge.
    if (_seat == Seat::Right)
        pose.position.x = -pose.position.x;
    GetObject().SetLocalPose(pose);
}

Routine HandView::AddCard(CardView* card, bool animate, bool waitForAnimation)
{
    HandView::AddCard(*card);
    if (!animate)
        co_return;
    SortCards();
    AdjustCardPosition(false);
    if (waitForAnimation)
        co_await Configs::Preferences().AnimationWaitSeconds();
}

void HandView::SortCards()
{
    for (CardView* card : std::exchange(_unsortedCards, {}))
    {
        if (!IsSortedIn(*card))
            SortIn(*card);
        Adopt(*card);
    }
    UpdateCardCount();
}

void HandView::SortIn(CardView& card)
{
    // The row descends, and a new card goes before those of its own rank: a nine joins K 9 5 ahead
    // of the old nine.
    const auto notLower = [&](const CardView* other) { return other->GetRank() <= card.GetRank(); };
    _currentCards.insert(std::ranges::find_if(_currentCards, notLower), &card);
}

void HandView::AdjustCardPosition(bool)
{
    const bool open = Configs::Preferences().showCardsFaceUp;
    const int count = static_cast<int>(_currentCards.size());
    const float step = IsOpenSideHand() ? offsetX * 1.2f : offsetX;
    const float scale = open ? cardsScale : 1;

    for (int i = 0; i < count; ++i)
    {
        CardView& card = *_currentCards[i];
        // A leaving card is still part of count, so its gap stays open.
        if (Contains(_cardsToBeRemoved, &card))
            continue;
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count) / 2;
        // The added half step centres the row: four cards 0.16 apart, with a width of 0, stand at
        // -0.24, -0.08, 0.08 and 0.24.
        const float x = _width / 2 + fromMiddle * step * Tightness(count) + step / 2;
        SpriteOf(card).SetSortOrder(static_cast<float>(open && invertSortingOrder ? count - 1 - i : i), false,
                                    TableStyle::Order::Hands);
        MoveCard(card, {.position{x, 0}, .scale{scale, scale}});
    }
}

void HandView::RemoveCard(CardView& card)
{
    CardHolder::RemoveCard(card);
    CloseUpAfter(card);
}

void HandView::CloseUpAfter(CardView& card)
{
    // The card's own note goes first, or it would keep the row from closing.
    std::erase(_cardsToBeRemoved, &card);
    std::erase(_unsortedCards, &card);
    if (_cardsToBeRemoved.empty())
        AdjustCardPosition(false);
}

void HandView::RegisterCardToBeRemoved(CardView& card)
{
    if (IsSortedIn(card))
        AddOnce(_cardsToBeRemoved, &card);
}

void HandView::RegisterCardsToBeRemoved(CardSpan cards)
{
    for (CardView* card : cards)
        RegisterCardToBeRemoved(*card);
}

} // namespace Canasta
