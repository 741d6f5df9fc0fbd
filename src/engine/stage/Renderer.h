#pragma once

#include "engine/scene/Component.h"
#include "engine/stage/Texture.h"

#include <string>
#include <variant>

namespace Engine
{

/// One line of text, centred in a box. Lengths are in world units.
struct Label
{
    std::string text;
    Vec2 box{1, 0.5f};
    /// Shrinks when the text would not fit the box.
    float fontSize = 0.3f;
    int fontWeight = 600;
    Color color;
    /// Fills the box, with rounded corners.
    Color background{0, 0, 0, 0};
    float cornerRadius = 0;

    bool operator==(const Label&) const = default;
    bool IsEmpty() const { return text.empty() && background.a == 0; }
    Rect Bounds() const { return Rect::Around({}, box); }
};

/// Draws a sprite or a label at its object, over everything with a lower sorting order. Disable it to hide it.
class Renderer : public Component
{
public:
    using Content = std::variant<Sprite, Label>;

    explicit Renderer(Content content = {}, int sortingOrder = 0)
        : _content(std::move(content)), _sortingOrder(sortingOrder)
    {
    }

    const Content& GetContent() const { return _content; }
    void SetContent(Content content);
    /// In the object's own units.
    Rect GetBounds() const;
    bool IsVisible() const;

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);
    float GetOpacity() const { return _opacity; }
    void SetOpacity(float opacity);
    /// Multiplies the picture's colours. Each tint is rasterised anew, so animate the opacity instead.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint);

private:
    Content _content;
    int _sortingOrder;
    float _opacity = 1;
    Color _tint;
};

} // namespace Engine
