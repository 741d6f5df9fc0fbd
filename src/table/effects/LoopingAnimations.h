// Endless to-and-fro motions that draw the eye, in game time.
#pragma once

#include "engine/scene/PoseTweens.h"

namespace Canasta
{

inline void RockForEver(const Engine::Tween& tween)
{
    tween.SetEase(Engine::Ease::InOutSine).SetLoops(Engine::Tween::Forever, true);
}

class BounceAnimation final : public Engine::Component
{
protected:
    void Start() override
    {
        // The height is read once, at Start, so the object has to be in its place by then.
        RockForEver(MoveTo(GetObject(), GetObject().GetLocalPose().position + Engine::Vec2{0, 0.3f}, 0.5f));
    }
};

class PulseAnimation final : public Engine::Component
{
protected:
    void Start() override
    {
        // Taken from y and used for both axes: a scale of 1 shrinks to 0.87 and back.
        const float smallest = GetObject().GetLocalPose().scale.y - 0.13f;
        RockForEver(ScaleTo(GetObject(), {smallest, smallest}, 0.5f));
    }
};

} // namespace Canasta
