// Tweens of an object's local pose. The object owns them, and each starts from wherever the object then is.
#pragma once

#include "engine/routines/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{

inline Tween MoveTo(SceneObject& object, Vec2 position, float seconds)
{
    return TweenTo(
        object, [&object] { return object.GetLocalPose().position; }, position, seconds,
        [&object](Vec2 value) { object.SetLocalPosition(value); });
}

inline Tween RotateTo(SceneObject& object, Rotation rotation, float seconds)
{
    return TweenTo(
        object, [&object] { return object.GetLocalPose().rotation; }, rotation, seconds,
        [&object](Rotation value) { object.SetLocalRotation(value); });
}

inline Tween ScaleTo(SceneObject& object, Vec2 scale, float seconds)
{
    return TweenTo(
        object, [&object] { return object.GetLocalPose().scale; }, scale, seconds,
        [&object](Vec2 value) { object.SetLocalScale(value); });
}

} // namespace Engine
