/*
 * Queued key presses and touches become state to ask for and events on the colliders under them.
 * Dispatch settles the keys first, then hands the due pointer events one by one to Deliver, which
 * finds the topmost box through ColliderAt and raises that box's events. The hovered and the
 * pressed box are remembered between calls, so a press and its release may fall in different
 * frames.
 */
#include "engine/stage/Input.h"

#include "engine/Runtime.h"
#include "engine/scene/World.h"
#include "engine/stage/Camera.h"
#include "engine/stage/Renderer.h"

namespace Engine
{

bool Collider::Contains(Vec2 worldPoint) const
{
    const Pose pose = GetObject().GetWorldPose();
    const Vec2 scale = pose.ProjectedScale();
    // A box flattened to zero on either axis contains no point, and Unapply is not reached for it.
    return scale.x != 0 && scale.y != 0 && Box.Contains(pose.Unapply(worldPoint));
}

int Collider::GetEffectiveSortingOrder() const
{
    const auto* renderer = GetObject().Get<Renderer>();
    return SortingOrder.value_or(renderer ? renderer->GetSortingOrder() : 0);
}

void InputSystem::Dispatch()
{
    _keysDown = std::exchange(_pendingKeys, {});
    // Emptying _keysDown first makes WentDown answer false for diverted keys, even inside the
    // handler. The handler is copied for the loop, so it may call DivertKeys itself.
    if (_keyTaker)
        std::ranges::for_each(std::exchange(_keysDown, {}), _takeKey);

    // A new touch waits for the next frame, so that what a release leaves for the end of its frame comes first.
    auto event = _pendingPointer.begin();
    // The step still runs after a release is seen, so the release is included: of Press, Release,
    // Press, two are due and the last Press stays queued.
    for (bool released = false; event != _pendingPointer.end() && !released; ++event)
        released = event->action == PointerAction::Release || event->action == PointerAction::Cancel;
    // Copied out before delivery, since a handler that pushes an event would change the queue.
    const std::vector due(_pendingPointer.begin(), event);
    _pendingPointer.erase(_pendingPointer.begin(), event);

    for (const PointerEvent& each : due)
        Deliver(each);
}

void InputSystem::DivertKeys(Handle<const Object> owner, std::function<void(Key)> handler)
{
    _keyTaker = owner;
    _takeKey = std::move(handler);
}

bool InputSystem::WentDown(Key key) const
{
    return std::ranges::find(_keysDown, key) != _keysDown.end();
}

Collider* InputSystem::ColliderAt(Vec2 position)
{
    const Vec2 point = MainCamera().ScreenToWorld(position);
    Collider* top = nullptr;
    // FindAll lists the oldest first, so with >= the newer of two equal orders wins.
    for (Collider* collider : Scenes().FindAll<Collider>())
        if (collider->IsActive() && collider->Contains(point) &&
            (!top || collider->GetEffectiveSortingOrder() >= top->GetEffectiveSortingOrder()))
            top = collider;
    return top;
}

void InputSystem::Deliver(const PointerEvent& event)
{
    _position = event.position;
    const Handle target = event.action == PointerAction::Cancel ? nullptr : ColliderAt(event.position);
    if (std::exchange(_hovered, target) != target && target)
        target->OnPointerEnter.RaiseGuarded();

    if (event.action == PointerAction::Press)
    {
        _pointerDown = true;
        _pressed = target;
        OnPress.RaiseGuarded(event.position);
        if (target)
            target->OnPointerDown.RaiseGuarded();
    }
    else if (event.action != PointerAction::Move)
    {
        _pointerDown = false;
        // Forgotten so that the next touch on the same box raises OnPointerEnter again.
        _hovered = nullptr;
        const Handle pressed = std::exchange(_pressed, nullptr);
        if (pressed)
            pressed->OnPointerUp.RaiseGuarded();
        // A Cancel has no target, so it raises OnPointerUp but no click. The handle is tested
        // again because an OnPointerUp handler may have destroyed the object.
        if (pressed && pressed == target)
            pressed->OnPointerClick.RaiseGuarded();
    }
}

InputSystem& Input()
{
    return PerRun<InputSystem>();
}

} // namespace Engine
