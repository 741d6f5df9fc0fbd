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

/// A bouncing arrow that points at the position of the object that is returned: down, or turned so many degrees
/// anticlockwise from there.
Engine::SceneObject& AddTutorialArrow(Engine::SceneObject& parent, Engine::Vec2 worldPosition, float turn = 0);
Engine::SceneObject& AddTutorialFrame(Engine::SceneObject& parent, Engine::Vec2 size, Engine::Vec2 position = {});

/// Destroys the object, if there is one.
void Remove(Engine::Handle<Engine::SceneObject>& object);

} // namespace Canasta::Furniture
