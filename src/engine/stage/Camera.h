#pragma once

#include "engine/Runtime.h"
#include "engine/scene/World.h"

namespace Engine
{

/// Looks straight at the world, with the origin in the middle of the screen.
class Camera : public Object
{
public:
    /// Half of the screen's height, in world units.
    float GetHalfHeight() const { return _halfHeight; }

    void SetHalfHeight(float halfHeight)
    {
        _halfHeight = halfHeight;
        Scenes().NoteChange();
    }

    float PixelsPerUnit() const { return Screen().Size().y / (2 * _halfHeight); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return (pixel - Screen().Size() / 2) / PixelsPerUnit(); }
    Vec2 WorldToScreen(Vec2 point) const { return point * PixelsPerUnit() + Screen().Size() / 2; }

private:
    float _halfHeight = 5;
};

inline Camera& MainCamera()
{
    return PerRun<Camera>();
}

} // namespace Engine
