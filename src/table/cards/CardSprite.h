#pragma once

#include "engine/stage/Input.h"
#include "engine/stage/Renderer.h"
#include "game/presentation/TableViews.h"
#include "table/cards/CardAnimator.h"

namespace Canasta
{

class CardHolder;

/// A card as it lies on the table: its picture, its place in the drawing order, and what a finger on it does.
class CardSprite final : public Engine::Component, public ICardSprite
{
public:
    explicit CardSprite(CardView& card) : _card(card) {}

    CardAnimator& Animator() const { return *_animator; }
    const Engine::Renderer& GetRenderer() const { return *_spriteRenderer; }

    void SetFaceUp() override { ShowSide(false); }
    void SetFaceDown() { ShowSide(true); }
    bool IsFacingDown() const { return _isFacingDown; }
    void SetVisible(bool visible) override;
    void SetCastsShadow(bool casts) { _shadow->GetObject().SetActive(casts); }
    void ShowHighlight(bool highlighted) override;
    void EnableInput(bool interactable) override { _collider->SetEnabled(interactable); }

    /// Unless `immediate`, the card's next animation takes it there, so that it passes its neighbours on the way.
    void SetSortOrder(float sortOrder, bool immediate, int minimalSortOrder) override;
    int GetRegularSortOrder() const { return _regularSortOrder; }
    /// Neighbours are ten apart, which leaves room for what lies on a card and under it.
    int GetFinalSortOrder() const { return _currentMinimalSortOrder + 10 * _regularSortOrder + 10; }
    float GetDesiredSortOrder() const { return static_cast<float>(GetFinalSortOrder()); }
    float GetCurrentSortOrder() const { return static_cast<float>(_spriteRenderer->GetSortingOrder()); }
    void UpdateSortOrder(float newSort);

    /// During a move this is still the holder that the card has left.
    CardHolder* GetCurrentHolder() const { return _currentHolder; }
    void ChangeHolderWithoutAnimation(ICardHolder& newHolder) override;
    Engine::Routine ChangeHolder(ICardHolder& newHolder, bool animate, bool waitForAnimation) override;

    /// The arrow sits lower on the first card of a longer meld.
    void SetTutorialHighlight(bool value, int meldAdjust) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSide(bool down);
    void OnChangeCardBack();
    void OnChangeCardFace();
    void LeaveFor(CardHolder& newHolder);
    void AdjustTutorialArrowSize();

    bool IsPlayableInHand() const;
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();
    void OnPointerEnter();

    CardView& _card;
    Engine::Handle<CardAnimator> _animator;
    Engine::Handle<Engine::Renderer> _spriteRenderer;
    Engine::Handle<Engine::Renderer> _shadow;
    Engine::Handle<Engine::Renderer> _selection;
    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<Engine::SceneObject> _currentTutorialArrow;

    Engine::Sprite _frontFace;
    Engine::Sprite _backFace;
    bool _isFacingDown = true;
    int _regularSortOrder = 0;
    int _currentMinimalSortOrder = 0;

    CardHolder* _currentHolder = nullptr;
    /// The holder that lists the card, which during a move is the one that it is going to.
    CardHolder* _listedIn = nullptr;
};

inline CardSprite& SpriteOf(const CardView& card)
{
    return dynamic_cast<CardSprite&>(card.GetSprite());
}

} // namespace Canasta
