#pragma once

#include "engine/routines/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Canasta
{

class CardSprite;

/// Moves one card, in the space of its holder. A new move replaces the one before and starts from wherever the card is.
class CardAnimator final : public Engine::Component
{
public:
    struct Callbacks
    {
        Engine::Action onStart;
        /// When a flipping card is edge-on.
        Engine::Action onFlip;
        Engine::Action onComplete;
    };

    explicit CardAnimator(CardSprite& card) : _card(card) {}

    void AnimateSimpleWithoutRoutine(const Engine::Pose& target, Callbacks callbacks = {});
    void AnimateFlippingWithoutRoutine(const Engine::Pose& target, Callbacks callbacks = {});

    /// These two are dropped while a move that was started with `enforceConclusion` is under way.
    Engine::Routine AnimateSimple(Engine::Pose target, Callbacks callbacks, bool waitForAnimation,
                                  bool enforceConclusion);
    Engine::Routine AnimateFlipping(Engine::Pose target, Callbacks callbacks, bool waitForAnimation,
                                    bool enforceConclusion);

    /// The short slide of a column that fans out or folds. It runs beside the main move.
    void AnimateExpansion(Engine::Vec2 finalPosition, bool isExpansion);

    /// Leaves the card where it is, without the completion callback.
    void StopAnimation();
    void StopExpansionSequence() { _expansionSequence.Kill(); }

    bool IsMovingAcrossTheBoard() const { return _animationSequence.IsActive(); }
    Engine::Tween GetMainAnimation() const { return _animationSequence; }

private:
    enum class Turn
    {
        Direct,
        Flip
    };

    void Play(Turn turn, const Engine::Pose& target, Callbacks callbacks, bool enforceConclusion);
    Engine::Routine PlayStepWise(Turn turn, Engine::Pose target, Callbacks callbacks, bool wait,
                                 bool enforceConclusion);

    CardSprite& _card;
    Engine::Tween _animationSequence;
    Engine::Tween _expansionSequence;
    bool _enforceConclusion = false;
};

} // namespace Canasta
