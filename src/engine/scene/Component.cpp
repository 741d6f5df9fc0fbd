/*
 * Drives a component's life: Refresh compares its switches with the hooks already run and calls
 * those that are due, and Retire ends it for good.
 */
#include "engine/scene/Component.h"

#include "engine/core/Failure.h"
#include "engine/scene/World.h"

#include <utility>

namespace Engine
{

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    if (_object)
        Refresh();
}

// Runs whichever hooks bring the component in line with its own switch and its object's.
void Component::Refresh()
{
    if (_retired || Scenes().IsBeingBuilt(*_object))
        return;

    if (_object->IsActiveInHierarchy() && !std::exchange(_awake, true))
        Guarded([this] { Awake(); });

    // Read after Awake, which may itself disable the component or its object.
    const bool active = _awake && _enabled && _object->IsActiveInHierarchy();
    if (std::exchange(_active, active) != active)
    {
        Scenes().NoteChange();
        Guarded([&] { active ? OnEnable() : OnDisable(); });
    }
}

void Component::Retire()
{
    // The flag comes first, so hooks that call back in find nothing left to do.
    if (std::exchange(_retired, true))
        return;
    if (std::exchange(_active, false))
        Guarded([this] { OnDisable(); });
    if (_awake)
        Guarded([this] { OnDestroy(); });
    EndLife();
}

} // namespace Engine
