#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Tessel
{

struct RectOffsetFloat
{
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

/// The rectangle of a piece of UI, for a view to follow. Its y grows upwards.
class RectTransform : public Engine::Component
{
public:
    Engine::Vec2 Size;
    /// In fractions of the size.
    Engine::Vec2 Pivot{0.5f, 0.5f};
    /// The corners of the place that it hangs from, in fractions of its parent.
    Engine::Vec2 AnchorMin;
    Engine::Vec2 AnchorMax{1, 1};
    Engine::Event<> OnMoved;

    /// From the place that the layout gives it.
    Engine::Vec2 GetAnchoredPosition() const { return _anchoredPosition; }

    void SetAnchoredPosition(Engine::Vec2 position)
    {
        _anchoredPosition = position;
        OnMoved.Raise();
    }

private:
    Engine::Vec2 _anchoredPosition;
};

namespace UiUtilities
{

/// Null when the component's object is no piece of UI.
inline Tessel::RectTransform* RectTransform(const Engine::Component& component)
{
    return component.GetObject().Get<Tessel::RectTransform>();
}

} // namespace UiUtilities
} // namespace Tessel
