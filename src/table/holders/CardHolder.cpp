/*
 * Keeps the list of cards that lie in one place, puts that place on the screen, and shows its
 * count, border and tutorial marks. The list holds plain pointers, and adding or removing does not
 * move a card: derived holders work out the poses, take a card over with Adopt and send it off
 * with MoveCard. FurnishAsPile has to come before StretchBorder, which uses the border without a
 * check. The outline that StretchBorder stores also places the tutorial marks.
 */
#include "table/holders/CardHolder.h"

#include "game/flow/Configs.h"
#include "table/TableStyle.h"
#include "table/screen/ScreenManager.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using namespace TableStyle;

constexpr Vec2 BorderMargins{0.17f, 0.17f};

} // namespace

float CardHolder::ScreenScale() const
{
    const Vec2 factor = ScreenManager::Facts().screenFactor;
    return ScreenManager::IsTabletLandscape() ? factor.x * factor.y * scaleMultTL : factor.x;
}

Vec2 CardHolder::Anchor() const
{
    return ScreenManager::IsTabletLandscape() ? defaultPosTL : defaultPos;
}

void CardHolder::SetupPositionsAndSizes()
{
    GetObject().SetLocalScale(Vec2{1, 1} * (baseScale * ScreenScale()));
    GetObject().SetWorldPosition(
        {ScreenHelper::GetPositionFromLeft(Anchor().x), ScreenHelper::GetPositionFromTop(Anchor().y, true)});
}

void CardHolder::AddCard(CardView& card)
{
    _currentCards.push_back(&card);
    UpdateCardCount();
}

Routine CardHolder::AddCard(CardView* card, bool, bool)
{
    // The qualified name keeps the call out of an override that may merely note the card for
    // later.
    CardHolder::AddCard(*card);
    co_await NextFrame();
}

void CardHolder::RemoveCard(CardView& card)
{
    std::erase(_currentCards, &card);
    UpdateCardCount();
}

bool CardHolder::SetFaceUp() const
{
    return _setFaceUp || Configs::Preferences().showCardsFaceUp;
}

void CardHolder::ShowCount(std::size_t count)
{
    if (_cardCounterText)
        _cardCounterText->Set(&Label::text, std::to_string(count));
}

void CardHolder::ToggleCardCounterDisplay(bool toggle)
{
    if (_cardCounterText)
        _cardCounterText->GetObject().SetActive(toggle);
}

void CardHolder::ToggleBorderHighlight(bool value)
{
    if (_borderAnimation)
        _borderAnimation->Toggle(value);
}

void CardHolder::SetTutorialHighlight(bool value)
{
    // Clearing first in both cases keeps a repeated true from stacking a second arrow. The new
    // marks take the outline as it is now and do not follow a later stretch.
    Furniture::Remove(_currentTutorialArrow);
    Furniture::Remove(_currentTutorialSquare);
    if (!value)
        return;

    _currentTutorialArrow = &Furniture::AddTutorialArrow(GetObject(), _outline, TutorialArrowSide());
    _currentTutorialSquare = &Furniture::AddTutorialFrame(GetObject(), _outline.Size(), _outline.Centre());
}

void CardHolder::FurnishAsPile(Vec2 counterPosition)
{
    const Plate emptyPlace{CardSize, CardCornerRadius, Shade.WithAlpha(0.16f), Ivory.WithAlpha(0.25f), 0.016f};
    Furniture::Add(GetObject(), "Empty place", emptyPlace, Order::Furniture);
    _cardCounterText =
        &Furniture::Add(GetObject(), "Counter", Furniture::Pill({0.38f, 0.23f}), Order::Labels, counterPosition);
    _borderAnimation = &Furniture::AddFlickeringBorder(GetObject(), {});
    StretchBorder(0);
}

void CardHolder::StretchBorder(float reach)
{
    // One edge stays put while the other moves out. A reach of 0.3 shifts the centre by 0.15 and
    // adds 0.3 to the width; -0.3 does the same to the left.
    _outline = Rect::Around({reach / 2, 0}, CardSize + BorderMargins + Vec2{std::abs(reach), 0});
    SceneObject& border = _borderAnimation->GetObject();
    border.SetLocalPosition(_outline.Centre());
    border.Get<Renderer>()->Set(&Plate::size, _outline.Size());
}

void CardHolder::Adopt(CardView& card) const
{
    CardSprite& sprite = SpriteOf(card);
    // Stopped before the parent changes, or an old move would carry on in the new parent's space.
    sprite.Animator().StopAnimation();
    sprite.GetObject().SetParent(&GetObject());
    sprite.SetCastsShadow(true);
}

void CardHolder::MoveCard(CardView& card, const Pose& target, Action onComplete) const
{
    CardAnimator& animator = SpriteOf(card).Animator();
    if (SpriteOf(card).IsFacingDown() && SetFaceUp())
        return animator.AnimateFlippingWithoutRoutine(
            target, {.onFlip = [&card] { SpriteOf(card).SetFaceUp(); }, .onComplete = std::move(onComplete)});

    // The side is settled now, not when the move starts. A holder that hides its cards turns this
    // one down at the start, without a flip.
    const auto hide = [&card, shown = SetFaceUp()] {
        if (!shown)
            SpriteOf(card).SetFaceDown();
    };
    animator.AnimateSimpleWithoutRoutine(target, {.onStart = hide, .onComplete = std::move(onComplete)});
}

} // namespace Canasta
