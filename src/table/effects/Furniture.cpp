/*
 * Builds the outlines, labels and pointers that hang as children on a scene object, placed in that
 * parent's space. Add is the base: it makes the child and gives it a renderer, and the border, the
 * tutorial frame and the arrow's picture are made through it. Pill makes just a label, which the
 * caller hands to a renderer.
 */
#include "table/effects/Furniture.h"

#include "table/TableStyle.h"
#include "table/effects/LoopingAnimations.h"

namespace Canasta::Furniture
{
namespace
{

using namespace Engine;
using namespace TableStyle;

Plate GoldenOutline(Vec2 size)
{
    return {.size = size, .cornerRadius = 0.12f, .line = Gold, .lineWidth = 0.035f, .glow = 0.12f};
}

} // namespace

Renderer& Add(SceneObject& parent, std::string name, Renderer::Content content, int sortingOrder, Vec2 position)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    object.SetLocalPosition(position);
    return object.Add<Renderer>(std::move(content), sortingOrder);
}

Label Pill(Vec2 size, std::string text)
{
    // Half the height as corner radius makes the ends half circles: 0.115 for a pill 0.23 high.
    return {.text = std::move(text),
            .box = size,
            .fontSize = size.y * 0.64f,
            .color = Ivory,
            .background = Ink,
            .cornerRadius = size.y / 2};
}

FlickerAnimation& AddFlickeringBorder(SceneObject& parent, Vec2 size)
{
    Renderer& border = Add(parent, "Border highlight", GoldenOutline(size), Order::Highlight);
    border.GetObject().SetActive(false);
    auto& flicker = border.GetObject().Add<FlickerAnimation>(border);
    // Breathing between 1 and 0.5 covers half of full alpha, so FlickerAnimation takes it in 8
    // steps, and the fade in from 0 in 16.
    flicker.standardAlpha = 1;
    flicker.lowestAlpha = 0.5f;
    return flicker;
}

SceneObject& AddTutorialArrow(SceneObject& parent, Rect frame, ArrowSide side)
{
    // The picture points down, and is turned a quarter to come from either side.
    const auto [tip, turn] = [&]() -> std::pair<Vec2, float> {
        switch (side)
        {
        case ArrowSide::Left: return {{frame.x, frame.Centre().y}, 90};
        case ArrowSide::Right: return {{frame.Right(), frame.Centre().y}, -90};
        case ArrowSide::Top: break;
        }
        return {{frame.Centre().x, frame.Top()}, 0};
    }();
    SceneObject& arrow = parent.CreateChild("Tutorial arrow");
    arrow.SetWorldPose({parent.GetWorldPose().Apply(tip), {0, 0, turn}});
    const Sprite picture{"table/tutorial-arrow.svg", {0.45f, 0.54f}, {0.5f, 0.3f}};
    // The picture is a child so that the bounce runs along the arrow's own turned axis, while the
    // arrow object stays on the tip.
    Add(arrow, "Picture", picture, Order::Tutorial + 1).GetObject().Add<BounceAnimation>();
    return arrow;
}

SceneObject& AddTutorialFrame(SceneObject& parent, Vec2 size, Vec2 position)
{
    return Add(parent, "Tutorial frame", GoldenOutline(size), Order::Labels - 1, position).GetObject();
}

void Remove(Handle<SceneObject>& object)
{
    // The caller's handle is emptied before the object goes, so a second call finds nothing to do.
    if (const Handle<SceneObject> shown = std::exchange(object, nullptr))
    {
        shown->SetActive(false);
        shown->Destroy();
    }
}

} // namespace Canasta::Furniture
