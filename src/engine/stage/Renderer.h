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
    /// The background narrows to the text, so that a short text does not sit in a long pill.
    bool hugsText = false;

    bool operator==(const Label&) const = default;
    bool IsEmpty() const { return text.empty() && background.a == 0; }
    Rect Bounds() const { return Rect::Around({}, box); }
};

/// A rounded rectangle that keeps its corners and its line at any size. Lengths are in world units.
struct Plate
{
    /// The sign of a side does not matter.
    Vec2 size{1, 1};
    float cornerRadius = 0;
    Color fill{0, 0, 0, 0};
    /// Drawn inside the edge.
    Color line{0, 0, 0, 0};
    float lineWidth = 0;
    /// How far the line's colour shines beyond the edge.
    float glow = 0;

    bool operator==(const Plate&) const = default;
    bool IsEmpty() const { return size.x == 0 || size.y == 0; }
    Rect Bounds() const { return Rect::Around({}, {std::abs(size.x) + 2 * glow, std::abs(size.y) + 2 * glow}); }
};

/// Draws its content at its object, over everything with a lower sorting order. Disable it to hide it.
class Renderer : public Component
{
public:
    using Content = std::variant<Sprite, Label, Plate>;

    explicit Renderer(Content content = {}, int sortingOrder = 0)
        : _content(std::move(content)), _sortingOrder(sortingOrder)
    {
    }

    const Content& GetContent() const { return _content; }
    void SetContent(Content content);

    /// Changes one field of the content, which must be of that kind: `Set(&Label::text, "7")`.
    template <class Kind, class Field>
    void Set(Field Kind::*field, std::type_identity_t<Field> value)
    {
        Kind content = std::get<Kind>(_content);
        content.*field = std::move(value);
        SetContent(std::move(content));
    }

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
