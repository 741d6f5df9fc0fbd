/*
 * Runs a card's moves as two tweens: a main sequence for position, rotation, scale and drawing
 * order, and a short slide for expansion. The public move methods all lead to Play, which kills
 * what is running before it builds the new sequence. The routines go through PlayStepWise, which
 * may drop the request first; the plain methods skip that check and replace even an enforced move.
 */
#include "table/cards/CardAnimator.h"

#include "engine/scene/PoseTweens.h"
#include "game/flow/Configs.h"
#include "table/cards/CardSprite.h"

namespace Canasta
{

using namespace Engine;

void CardAnimator::AnimateSimpleWithoutRoutine(const Pose& target, Callbacks callbacks)
{
    Play(Turn::Direct, target, std::move(callbacks), false);
}

void CardAnimator::AnimateFlippingWithoutRoutine(const Pose& target, Callbacks callbacks)
{
    Play(Turn::Flip, target, std::move(callbacks), false);
}

Routine CardAnimator::AnimateSimple(Pose target, Callbacks callbacks, bool waitForAnimation, bool enforceConclusion)
{
    return PlayStepWise(Turn::Direct, target, std::move(callbacks), waitForAnimation, enforceConclusion);
}

Routine CardAnimator::AnimateFlipping(Pose target, Callbacks callbacks, bool waitForAnimation, bool enforceConclusion)
{
    return PlayStepWise(Turn::Flip, target, std::move(callbacks), waitForAnimation, enforceConclusion);
}

Routine CardAnimator::PlayStepWise(Turn turn, Pose target, Callbacks callbacks, bool wait, bool enforceConclusion)
{
    // Done even when the request is then dropped, so the slide stops pulling at the position that
    // the main move sets.
    StopExpansionSequence();
    // A dropped request ends here, and none of its callbacks run.
    if (_animationSequence.IsPlaying() && _enforceConclusion)
        co_return;

    Play(turn, target, std::move(callbacks), enforceConclusion);
    if (wait)
        co_await _animationSequence;
    else
        co_await NextFrame();
}

void CardAnimator::Play(Turn turn, const Pose& target, Callbacks callbacks, bool enforceConclusion)
{
    constexpr Rotation EdgeOn{0, 90, 20};
    const float seconds = Configs::Preferences().CardAnimationSpeed();
    SceneObject& object = GetObject();

    // Must come before the new sequence is stored, or the old tween would lose its handle and go
    // on moving the card.
    StopAnimation();
    _enforceConclusion = enforceConclusion;
    const Tween sequence = _animationSequence = Tween::Sequence(*this).OnStart(std::move(callbacks.onStart));
    const auto throughout = [&](const Tween& tween) { sequence.Insert(0, tween.SetEase(Ease::InOutSine)); };

    // Turns edge-on in the first half and to the target in the second. With 0.4 seconds, onFlip
    // runs at 0.2, when the card's face can be swapped unseen. A direct move never calls onFlip.
    if (turn == Turn::Flip)
        sequence.Insert(0, RotateTo(object, EdgeOn, seconds / 2).SetEase(Ease::InSine))
            .InsertCallback(seconds / 2, std::move(callbacks.onFlip))
            .Insert(seconds / 2, RotateTo(object, target.rotation, seconds / 2).SetEase(Ease::OutSine));
    else
        throughout(RotateTo(object, target.rotation, seconds));
    throughout(ScaleTo(object, target.scale, seconds));

    // The goal is read at every step, because a new meld renumbers cards that are still on their way.
    if (const float from = _card.GetCurrentSortOrder(); std::abs(from - _card.GetDesiredSortOrder()) > 0.1f)
        throughout(Tween(*this, seconds,
                         [this, from](float t) { _card.UpdateSortOrder(Lerp(from, _card.GetDesiredSortOrder(), t)); }));
    // The move lasts as long as the whole sequence, so its completion marks the end of it all.
    throughout(MoveTo(object, target.position, seconds).OnComplete(std::move(callbacks.onComplete)));
}

void CardAnimator::AnimateExpansion(Vec2 finalPosition, bool isExpansion)
{
    // Touches only the position and leaves the main sequence running; a second call replaces the
    // first slide.
    StopExpansionSequence();
    _expansionSequence =
        MoveTo(GetObject(), finalPosition, 0.2f).SetEase(isExpansion ? Ease::OutSine : Ease::InOutSine);
}

void CardAnimator::StopAnimation()
{
    _animationSequence.Kill();
    StopExpansionSequence();
}

} // namespace Canasta
