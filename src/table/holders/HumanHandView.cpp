/*
 * Lays the player's hand out in columns, one for each rank held. _cardsDictionary holds the whole
 * columns, while _currentCards holds just the first card of each, from left to right; SortIn and
 * RemoveCard keep the two in step, and the layout relies on it. AdjustCardPosition folds back what
 * is fanned out and then places the columns. ExpandCards fans a column out through FanOut, at once
 * or when moving cards have landed, and _isExpanded with the two expanded ranks tells
 * DisableCardsExpansion what to fold back.
 */
#include "table/holders/HumanHandView.h"

#include "game/cards/CardUtils.h"
#include "game/presentation/Presentation.h"
#include "table/TableStyle.h"
#include "table/board/TablePlan.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;

// A step of OffsetY leaves just the rank of the card behind in sight, and a fanned-out step is a finger's width.
constexpr float MaxCardsForDifferentHeightLayout = 3;
constexpr float OffsetY = TablePlan::ColumnRise / MaxCardsForDifferentHeightLayout;
constexpr float MaxHeightForSameHeightLayout = 2 * OffsetY;
constexpr float MinVerticalPosition = 0.6f;
constexpr float MaxVerticalPosition = 0;
constexpr float OffsetWhileExpanded = 2 * OffsetY;
constexpr float MaxExpandedPosition = 1.9f;

int ColumnKey(const CardView* card)
{
    return card->GetRank() == Rank::Joker ? 20 : static_cast<int>(card->GetRank());
}

// In the tutorial only its steps say what takes input.
void OpenToInput(CardView& card)
{
    if (!Presentation::Tutorial().IsRunning())
        card.SetInteractable(true);
}

bool TutorialKeepsColumnsOut()
{
    using enum TutorialState;
    return std::ranges::any_of(
        std::array{first_selectEights, first_playMeld, second_selectDiscard, second_selectNines, second_playMeld},
        [](TutorialState step) { return Presentation::Tutorial().IsAt(step); });
}

Vec2 PositionOf(const CardView* card)
{
    return SpriteOf(*card).GetObject().GetLocalPose().position;
}

void SlideTo(const CardView* card, float y, bool isExpansion)
{
    SpriteOf(*card).Animator().AnimateExpansion({PositionOf(card).x, y}, isExpansion);
}

} // namespace

void HumanHandView::SetupPositionsAndSizes()
{
    HandView::SetupPositionsAndSizes();
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const bool tablet = ScreenManager::IsTabletLandscape();
    const float height = tablet ? Anchor().y : Anchor().y - (factor.y - 1) * nonDefaultOffsetY;

    // Replaces the width that HandView has just set, and must do so before AdjustCardPosition
    // spreads the columns over it.
    _width = tablet ? defaultWidth * factor.x * scaleMultTL : defaultWidth;
    GetObject().SetLocalPosition(
        {ScreenHelper::GetPositionFromLeft(Anchor().x), ScreenHelper::GetPositionFromBottom(height)});
    AdjustCardPosition(false);
}

void HumanHandView::AddCard(CardView& card)
{
    HandView::AddCard(card);
    OpenToInput(card);
}

Routine HumanHandView::AddCard(CardView* card, bool animate, bool waitForAnimation)
{
    co_await HandView::AddCard(card, animate, waitForAnimation);
    // The card may have left during the wait, and must not be opened to input then. Without
    // animation it is merely noted, so not being sorted in says nothing.
    if (animate && !IsSortedIn(*card))
        co_return;
    OpenToInput(*card);
    if (animate && Presentation::Tutorial().IsAt(TutorialState::first_selectEights))
        ExpandCards(Rank::Eight);
}

void HumanHandView::SortIn(CardView& card)
{
    CardList& column = _cardsDictionary[card.GetRank()];
    if (column.empty())
    {
        // Columns run from the highest key down, and a joker's key is 20 whatever its rank's own
        // value.
        const auto notLower = [&](const CardView* head) { return ColumnKey(head) <= ColumnKey(&card); };
        _currentCards.insert(std::ranges::find_if(_currentCards, notLower), &card);
    }
    column.push_back(&card);
}

void HumanHandView::RemoveCard(CardView& card)
{
    // Checked first, because the [] below would add an empty column for a rank that is not held.
    if (IsSortedIn(card))
    {
        CardList& column = _cardsDictionary[card.GetRank()];
        std::erase(column, &card);
        // An empty column goes from both containers. Otherwise, if the first card left, the next
        // one stands for the column in _currentCards; for another card the replace finds nothing.
        if (column.empty())
        {
            std::erase(_currentCards, &card);
            _cardsDictionary.erase(card.GetRank());
        }
        else
            std::ranges::replace(_currentCards, &card, column.front());
    }
    UpdateCardCount();
    // Cleared before CloseUpAfter, so that a layout it starts sends the cards straight to their
    // places without folding back first.
    _isExpanded = false;
    CloseUpAfter(card);
}

void HumanHandView::UpdateCardCount()
{
    // The size of _currentCards would be the number of columns, not of cards.
    std::size_t count = 0;
    for (const auto& [rank, column] : _cardsDictionary)
        count += column.size();
    ShowCount(count);
}

CardList HumanHandView::GetCardsOfRank(Rank rank) const
{
    const auto found = _cardsDictionary.find(rank);
    return found == _cardsDictionary.end() ? CardList() : found->second;
}

void HumanHandView::AdjustCardPosition(bool)
{
    DisableCardsExpansion();
    for (std::size_t column = 0; column < _currentCards.size(); ++column)
        PlaceColumn(column);
}

// Five columns or more run from edge to edge. Fewer keep a margin, and a single one stands in the middle.
void HumanHandView::PlaceColumn(std::size_t column)
{
    const std::size_t columns = _currentCards.size();
    // With a width of 6, one column gets a step of 2 and stands at 3; two stand at 1.5 and 4.5;
    // five stand 1.5 apart from 0 to 6.
    const float margin = columns < 4 ? 1 : columns == 4 ? 0.5f : 0;
    const float step = _width / (columns == 1 ? 3 : margin + static_cast<float>(columns - 1));
    const float place = static_cast<float>(columns == 1 ? 1 : column);
    // However close two columns stand, the whole of the right one lies over the left, whose cards would hide its ranks.
    const float order = std::trunc(place * std::max(step, 1.0f) * 10);

    const CardList& cards = _cardsDictionary.at(_currentCards[column]->GetRank());
    for (std::size_t i = 0; i < cards.size(); ++i)
    {
        // Cards further up lie further behind. Neighbouring columns are at least 10 apart in
        // order, which leaves room for ten cards in a column.
        SpriteOf(*cards[i]).SetSortOrder(order - static_cast<float>(i), false, TableStyle::Order::Hands);
        MoveCard(*cards[i], {{(margin / 2 + place) * step, GetVerticalPosition(i, cards.size())}});
    }
}

float HumanHandView::GetVerticalPosition(std::size_t index, std::size_t cards) const
{
    const float behindFirst = static_cast<float>(cards - 1);
    // The floor of 1 keeps a single card from dividing zero by zero; its share is 0.
    const float share = static_cast<float>(index) / std::max(behindFirst, 1.0f);
    switch (_playerHandLayout)
    {
    case PlayerHandLayout::SameHeight:
    case PlayerHandLayout::SameHeightSqueezed: return MaxHeightForSameHeightLayout * share;
    case PlayerHandLayout::DifferentHeight:
    case PlayerHandLayout::DifferentHeightSqueezed:
        // Three cards stand a full OffsetY apart; five share a rise of three such steps, 0.75
        // OffsetY apart.
        return OffsetY * std::min(behindFirst, MaxCardsForDifferentHeightLayout) * share;
    case PlayerHandLayout::CardHeight:
        return cards == 1 ? MinVerticalPosition : Lerp(MaxVerticalPosition, MinVerticalPosition, share);
    }
    throw std::out_of_range("There is no such layout of the hand.");
}

void HumanHandView::ExpandCards(Rank rank)
{
    const CardList cards = GetCardsOfRank(rank);
    if (_playerHandLayout == PlayerHandLayout::CardHeight || cards.empty())
        return;
    // A wild rank folds nothing back, so it can be fanned out beside a natural one.
    if (!CardUtils::IsWildCard(rank))
        DisableCardsExpansion();
    _isExpanded = false;

    bool anyMoving = false;
    for (const CardView* card : cards)
        if (const CardAnimator& animator = SpriteOf(*card).Animator(); animator.IsMovingAcrossTheBoard())
        {
            anyMoving = true;
            // FanOut runs again for each moving card that lands, and looks the column up anew, so
            // cards that have left meanwhile are not touched.
            animator.GetMainAnimation().OnComplete([self = Handle(this), rank] { self->FanOut(rank); });
        }
    if (!anyMoving)
        FanOut(rank);
}

void HumanHandView::FanOut(Rank rank)
{
    const CardList cards = GetCardsOfRank(rank);
    // Up to four cards stand two OffsetY apart. From five on the whole fan is held to 1.9, so five
    // stand 0.475 apart.
    const float step =
        cards.size() < 5 ? OffsetWhileExpanded : MaxExpandedPosition / static_cast<float>(cards.size() - 1);
    for (std::size_t i = 0; i < cards.size(); ++i)
        SlideTo(cards[i], step * static_cast<float>(i), true);
    _isExpanded = true;
    (CardUtils::IsWildCard(rank) ? _expandedWildRank : _expandedRank) = rank;
}

void HumanHandView::DisableCardsExpansion()
{
    if (!_isExpanded || TutorialKeepsColumnsOut())
        return;
    FoldBack(std::exchange(_expandedRank, {}));
    FoldBack(std::exchange(_expandedWildRank, {}));
    _isExpanded = false;
}

// Each card goes back to its place in the column, which in most layouts is not a step of OffsetY above the one before:
// a column of two in the SameHeight layout would stand a step lower than the others, and a long one higher.
void HumanHandView::FoldBack(std::optional<Rank> rank)
{
    const CardList cards = rank ? GetCardsOfRank(*rank) : CardList();
    // The first card stays, and the others are measured from where it is now.
    for (std::size_t i = 1; i < cards.size(); ++i)
        SlideTo(cards[i], PositionOf(cards.front()).y + GetVerticalPosition(i, cards.size()), false);
}

} // namespace Canasta
