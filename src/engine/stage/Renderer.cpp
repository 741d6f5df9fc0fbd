/*
 * The setters compare before they store, and tell the world how much of its picture a real change
 * affects, so that setting an equal value every frame causes no redrawing.
 */
#include "engine/stage/Renderer.h"

#include "engine/scene/World.h"

namespace Engine
{
namespace
{

template <class T>
void Change(T& property, T value)
{
    if (property == value)
        return;
    property = std::move(value);
    Scenes().NoteChange();
}

} // namespace

void Renderer::SetContent(Content content)
{
    // Sprites compare textures by pointer, so setting the same texture after repainting its pixels
    // counts as no change.
    Change(_content, std::move(content));
}

Rect Renderer::GetBounds() const
{
    return std::visit([](const auto& content) { return content.Bounds(); }, _content);
}

bool Renderer::IsVisible() const
{
    return IsActive() && _opacity > 0 && !std::visit([](const auto& content) { return content.IsEmpty(); }, _content);
}

void Renderer::SetSortingOrder(int order)
{
    Change(_sortingOrder, order);
}

void Renderer::SetOpacity(float opacity)
{
    if (_opacity == opacity)
        return;
    // From 1 to 0.5 is a fade, but from 0.5 to 0 is a full change, because IsVisible then answers
    // differently.
    const bool fades = _opacity > 0 && opacity > 0;
    _opacity = opacity;
    if (fades)
        Scenes().NoteFade();
    else
        Scenes().NoteChange();
}

void Renderer::SetTint(Color tint)
{
    Change(_tint, tint);
}

} // namespace Engine
