// The small things that lie on the table beside the cards.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/stage/Renderer.h"
#include "table/effects/FlickerAnimation.h"

namespace Canasta::Furniture
{

Engine::Renderer& Add(Engine::SceneObject& parent, std::string name, Engine::Renderer::Content content,
                      int sortingOrder, Engine::Vec2 position = {});

/// Light text on a dark pill of this size.
Engine::Label Pill(Engine::Vec2 size, std::string text = {});

/// A golden outline, switched off, which breathes while the player is asked to act there.
FlickerAnimation& AddFlickeringBorder(Engine::SceneObject& parent, Engine::Vec2 size);

/// The side of a frame from which the tutorial's arrow comes.
enum class ArrowSide
{
    Top,
    Left,
    Right,
};

/// A bouncing arrow that comes from that side of the frame, which is in the parent's space, and points at the middle
/// of the frame's edge there: the position of the object that is returned. A frame of no size is a spot.
Engine::SceneObject& AddTutorialArrow(Engine::SceneObject& parent, Engine::Rect frame, ArrowSide side);
Engine::SceneObject& AddTutorialFrame(Engine::SceneObject& parent, Engine::Vec2 size, Engine::Vec2 position = {});

/// Destroys the object, if there is one.
void Remove(Engine::Handle<Engine::SceneObject>& object);

} // namespace Canasta::Furniture
