#pragma once

#include "engine/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "table/screen/CanvasFitting.h"

namespace Canasta
{

/// Each time it is enabled, makes the canvas scaler of its object match the screen's shorter side.
class DynamicCanvasScaler final : public Engine::Component
{
protected:
    void OnEnable() override
    {
        const Engine::Vec2 screen = Engine::Screen().Size();
        if (auto* canvasScaler = GetObject().Get<CanvasScaler>())
            canvasScaler->MatchWidthOrHeight = screen.x >= screen.y ? 1 : 0;
    }
};

} // namespace Canasta
