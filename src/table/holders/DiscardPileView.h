#pragma once

#include "engine/stage/Input.h"
#include "table/holders/CardHolder.h"

namespace Canasta
{

/// The discards, in a tight row. The wild card that froze the pile lies across it, and slides out as the row grows.
class DiscardPileView final : public CardHolder, public IDiscardPileView
{
public:
    DiscardPileView() : CardHolder(true) {}

    /// Later cards all lie on the last of these places.
    static int MaximumCardsDisplayed();
    static Engine::Vec2 GetCardPosition(int index, const CardView& card);

    void SetOnClickAction(Engine::Action action) override { _onClick = std::move(action); }
    void SetInteractable(bool interactable) override { _collider->SetEnabled(interactable); }
    void ToggleBorderHighlight(bool on) override { CardHolder::ToggleBorderHighlight(on); }
    CardList GetShownCards() const override { return _currentCards; }

    /// The card waits for the next step-wise add.
    void AddCard(CardView& card) override { AddOnce(_waitAnimationCards, &card); }
    Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation) override;
    void RemoveCard(CardView& card) override;
    void UpdateCardCount() override;

protected:
    void Awake() override;

private:
    Engine::Routine AnimateCards(bool waitForAnimation);
    void LayOnTop(CardView& card);
    void PushOutFreezingCard();
    void AdjustUniqueCard(CardView& card, const Engine::Pose& target, int index);
    void OnPointerClick();

    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<Engine::Renderer> _frozenBadge;
    Engine::Action _onClick;
    CardList _waitAnimationCards;
    CardView* _freezingCard = nullptr;
    Engine::Vec2 _wildCardOriginalPos;
};

} // namespace Canasta
