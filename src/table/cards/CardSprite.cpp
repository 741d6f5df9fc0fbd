/*
 * Draws a card and links it to its holder, its animator and the round's input. Awake makes the
 * renderers and the collider, which the theme handlers and the setters then rely on. A change of
 * holder relists the card at once, while the current holder follows only when the new one has
 * finished taking it in. Pointer events pass through to CardsController, filtered by whether the
 * card is interactable and where it lies.
 */
#include "table/cards/CardSprite.h"

#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "table/TableStyle.h"
#include "table/holders/CardHolder.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"
#include "table/themes/ThemesController.h"

namespace Canasta
{
namespace
{

using namespace Engine;
using TableStyle::CardSize;

// The pictures of the shadow and of the selection reach this far beyond the card.
constexpr Vec2 HaloSize = CardSize + Vec2{0.16f, 0.16f};
constexpr Color SelectedTint{1, 0.93f, 0.66f};

// The tap that the same release makes comes first, and must still find the drag that the release ends.
Routine EndPressAfterThisFrame()
{
    // OnPointerClick ignores a tap while IsDragging() holds, so ending the press any earlier would
    // let the end of a drag count as a tap.
    co_await EndOfFrame();
    CardsController::Live().OnPointerUp();
}

} // namespace

void CardSprite::Awake()
{
    SceneObject& object = GetObject();
    _spriteRenderer = &object.Add<Renderer>();
    _animator = &object.Add<CardAnimator>(*this);
    _shadow = &Furniture::Add(object, "Shadow", Sprite{"table/card-shadow.svg", HaloSize}, 0);
    _selection = &Furniture::Add(object, "Selection", Sprite{"table/card-selection.svg", HaloSize}, 0);
    SetCastsShadow(false);
    ShowHighlight(false);

    _collider = &object.Add<Collider>(Rect::Around({}, CardSize));
    _collider->OnPointerDown.Subscribe(*this, &CardSprite::OnPointerDown);
    _collider->OnPointerUp.Subscribe(*this, &CardSprite::OnPointerUp);
    _collider->OnPointerClick.Subscribe(*this, &CardSprite::OnPointerClick);
    _collider->OnPointerEnter.Subscribe(*this, &CardSprite::OnPointerEnter);
}

void CardSprite::OnEnable()
{
    const Handle themes = ThemesController::Instance();
    themes->OnChangeCardBackTheme.Subscribe(*this, &CardSprite::OnChangeCardBack);
    themes->OnChangeCardFaceTheme.Subscribe(*this, &CardSprite::OnChangeCardFace);
    // Loads both pictures at once, as the events report only later changes.
    OnChangeCardBack();
    OnChangeCardFace();
}

void CardSprite::OnDisable()
{
    if (ThemesController* themes = ThemesController::Instance())
    {
        themes->OnChangeCardBackTheme.Unsubscribe(*this);
        themes->OnChangeCardFaceTheme.Unsubscribe(*this);
    }
}

void CardSprite::OnChangeCardBack()
{
    _backFace = ThemesController::Instance()->GetCardBack();
    // Passing the present side repaints the card without turning it.
    ShowSide(_isFacingDown);
}

void CardSprite::OnChangeCardFace()
{
    _frontFace = ThemesController::Instance()->GetCardFace(_card.GetRank(), _card.GetSuit());
    ShowSide(_isFacingDown);
}

void CardSprite::ShowSide(bool down)
{
    _isFacingDown = down;
    _spriteRenderer->SetContent(down ? _backFace : _frontFace);
}

void CardSprite::SetVisible(bool visible)
{
    // This switches the renderers, while the shadow and highlight setters switch their objects.
    // The two don't mix, so a card that is hidden and shown again keeps its highlight.
    _spriteRenderer->SetEnabled(visible);
    _shadow->SetEnabled(visible);
    _selection->SetEnabled(visible);
}

void CardSprite::ShowHighlight(bool highlighted)
{
    _spriteRenderer->SetTint(highlighted ? SelectedTint : Color());
    _selection->GetObject().SetActive(highlighted);
}

void CardSprite::SetSortOrder(float sortOrder, bool immediate, int minimalSortOrder)
{
    // With a minimum of 100, order 3 gives 100 + 30 + 10 = 140. Unless immediate, the numbers are
    // only stored here, and CardAnimator reads the goal as it moves the card.
    _regularSortOrder = static_cast<int>(sortOrder);
    _currentMinimalSortOrder = minimalSortOrder;
    if (immediate)
        UpdateSortOrder(GetDesiredSortOrder());
}

void CardSprite::UpdateSortOrder(float newSort)
{
    // Animation passes values in between, which are cut to whole numbers. At 140 the shadow is
    // drawn at 139 and the selection at 141, well clear of a neighbour at 150.
    const int order = static_cast<int>(newSort);
    _shadow->SetSortingOrder(order - 1);
    _spriteRenderer->SetSortingOrder(order);
    _selection->SetSortingOrder(order + 1);
}

// A move can overtake the one before it, as an undo does, so the card leaves whichever holder lists it.
void CardSprite::LeaveFor(CardHolder& newHolder)
{
    // The new holder is recorded before the old one removes the card. A card's first holder finds
    // null here, and moving to the same holder removes the card before it is added again.
    if (CardHolder* left = std::exchange(_listedIn, &newHolder))
        left->RemoveCard(_card);
}

void CardSprite::ChangeHolderWithoutAnimation(ICardHolder& newHolder)
{
    // A holder of another type makes this cast throw std::bad_cast before anything has changed.
    auto& holder = dynamic_cast<CardHolder&>(newHolder);
    LeaveFor(holder);
    _currentHolder = &holder;
    holder.AddCard(_card);
}

Routine CardSprite::ChangeHolder(ICardHolder& newHolder, bool animate, bool waitForAnimation)
{
    auto& holder = dynamic_cast<CardHolder&>(newHolder);
    LeaveFor(holder);
    if (waitForAnimation)
        PlayCardSound();

    // The card may be destroyed while the routine waits, so a handle is kept to test before any
    // member is read.
    const Handle self = this;
    co_await holder.AddCard(&_card, animate, waitForAnimation);
    // If a later move has relisted the card, that move sets the current holder. When a card bound
    // for B is sent on to C, the routine for B stops here.
    if (!self || _listedIn != &holder)
        co_return;
    AdjustTutorialArrowSize();
    _currentHolder = &holder;
}

void CardSprite::SetTutorialHighlight(bool value, int meldAdjust)
{
    // Comes first in either case, so a repeated call never leaves two arrows.
    Furniture::Remove(_currentTutorialArrow);
    if (!value)
        return;

    const Vec2 factor = ScreenManager::Facts().screenFactor;
    const bool tablet = ScreenManager::IsTabletLandscape();
    // Each step of meldAdjust lowers the arrow by 0.06: on a phone, 3 gives 0.85 - 0.18 = 0.67.
    const float height = (tablet ? 0.9f : 0.85f) - 0.06f * static_cast<float>(meldAdjust);
    const Vec2 rise{0, height * factor.x * (tablet ? factor.y : 1)};
    const Pose pose = GetObject().GetWorldPose();
    // The rise is measured in world units, but the arrow is a child of the card, so the point is
    // taken back into the card's own space.
    const Rect spot = Rect::Around(pose.Unapply(pose.position + rise), {});
    _currentTutorialArrow = &Furniture::AddTutorialArrow(GetObject(), spot, Furniture::ArrowSide::Top);
    AdjustTutorialArrowSize();
}

// The arrow keeps about the same size on the screen, whatever the card's.
void CardSprite::AdjustTutorialArrowSize()
{
    // Undoes about half of the card's scaling: at 1.4 the arrow gets 0.8 and appears at 1.12; at
    // 0.8 it gets 1.1 and appears at 0.88.
    constexpr Vec2 One{1, 1};
    if (_currentTutorialArrow)
        _currentTutorialArrow->SetLocalScale(One - (GetObject().GetWorldPose().scale - One) / 2);
}

bool CardSprite::IsPlayableInHand() const
{
    // A card counts as in the hand when it is in none of the other places, so a new place on the
    // table would need its flag tested here too.
    return _card.IsInteractable() && !_card.isMeldedOnTable && !_card.isOnStockPile && !_card.isOnDiscardPile;
}

void CardSprite::OnPointerDown()
{
    if (IsPlayableInHand())
        CardsController::Live().OnPointerDown(_card);
}

void CardSprite::OnPointerUp()
{
    // During the tutorial a release ends the press even on a card outside the hand.
    if (IsPlayableInHand() || Presentation::Tutorial().IsRunning())
        StartRoutine(CardsController::Live(), EndPressAfterThisFrame());
}

void CardSprite::OnPointerClick()
{
    CardsController& cards = CardsController::Live();
    if (cards.IsDragging() || !_card.IsInteractable())
        return;
    if (IsPlayableInHand())
        return cards.OnPointerClick(_card);

    // Only cards outside the hand get this far; a tap on one folds any fanned column before it
    // selects the meld or the card.
    cards.ForceDisableCardsExpansion();
    if (_card.isMeldedOnTable)
        cards.OnSelectMeld(_card.CurrentMeld);
    else
        cards.OnSelectCard(_card);
}

void CardSprite::OnPointerEnter()
{
    // Unlike a press, this isn't limited to the hand, so cards on the table report it too.
    if (_card.IsInteractable())
        CardsController::Live().OnPointerEnter(_card);
}

} // namespace Canasta
