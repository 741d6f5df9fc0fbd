#pragma once

#include "engine/routines/Routine.h"
#include "table/cards/CardSprite.h"
#include "table/effects/Furniture.h"

#include <vector>

namespace Canasta
{

/// Something that the tutorial can point at.
class ITutorialSelector
{
public:
    virtual ~ITutorialSelector() = default;
    virtual void SetTutorialHighlight(bool value) = 0;
};

/// A place where cards lie. The queue of moves waits for a holder's step-wise add, so the holder decides how long a
/// move takes: it waits by the clock and never for a tween, which a later layout may replace.
class CardHolder : public Engine::Component, public ITutorialSelector, public virtual ICardHolder
{
public:
    /// Anchors are fractions of the screen, from the left and from the top. "TL" is a tablet in landscape.
    Engine::Vec2 defaultPos{0.086f, 0.156f};
    Engine::Vec2 defaultPosTL{0.086f, 0.156f};
    float baseScale = 1;
    float scaleMultTL = 1.2f;

    /// What the screen's shape multiplies the base scale by.
    float ScreenScale() const;
    virtual void SetupPositionsAndSizes();

    virtual void AddCard(CardView& card);
    virtual Engine::Routine AddCard(CardView* card, bool animate, bool waitForAnimation);
    virtual void RemoveCard(CardView& card);
    virtual void UpdateCardCount() { ShowCount(_currentCards.size()); }
    virtual void AdjustCardPosition(bool /*skipLastAdded*/) {}

    const CardList& GetCurrentCards() const { return _currentCards; }
    bool SetFaceUp() const;

    void ToggleCardCounterDisplay(bool toggle);
    void ToggleBorderHighlight(bool value);
    void SetTutorialHighlight(bool value) override;

protected:
    explicit CardHolder(bool setFaceUp) : _setFaceUp(setFaceUp) {}

    void Start() override { UpdateCardCount(); }
    virtual void ShowCount(std::size_t count);

    Engine::Vec2 Anchor() const;
    /// The tutorial's arrow comes down on the holder, unless what lies above it would be covered.
    virtual Furniture::ArrowSide TutorialArrowSide() const { return Furniture::ArrowSide::Top; }
    /// The outline, the count and the border that the two piles have.
    void FurnishAsPile(Engine::Vec2 counterPosition);
    /// Makes the border enclose cards that reach this far beyond the first one, to the right or, when negative, the
    /// left.
    void StretchBorder(float reach);
    /// Stops the card and makes it a child of the holder, where it is.
    void Adopt(CardView& card) const;
    /// Moves the card there, and turns it to the side that this holder shows.
    void MoveCard(CardView& card, const Engine::Pose& target, Engine::Action onComplete = {}) const;

    CardList _currentCards;
    Engine::Handle<Engine::Renderer> _cardCounterText;
    Engine::Handle<Engine::SceneObject> _currentTutorialSquare;
    Engine::Handle<Engine::SceneObject> _currentTutorialArrow;

private:
    bool _setFaceUp;
    Engine::Rect _outline;
    Engine::Handle<FlickerAnimation> _borderAnimation;
};

inline void AddOnce(CardList& cards, CardView* card)
{
    if (!Contains(cards, card))
        cards.push_back(card);
}

} // namespace Canasta
