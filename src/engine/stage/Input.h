#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine
{

/// A box that takes touches, while it is enabled. Where several overlap, the one on top takes them: the sorting
/// order is that of the object's renderer, or the collider's own when it has one.
class Collider : public Component
{
public:
    explicit Collider(Rect box = {}) : Box(box) {}

    /// In the object's own units.
    Rect Box;
    std::optional<int> SortingOrder;

    /// The finger has moved onto the box, or come down on it.
    Event<> OnPointerEnter;
    Event<> OnPointerDown;
    /// The press that began here has ended, anywhere.
    Event<> OnPointerUp;
    /// It ended here too. Follows OnPointerUp.
    Event<> OnPointerClick;

    bool Contains(Vec2 worldPoint) const;
    int GetEffectiveSortingOrder() const;
};

enum class PointerAction
{
    Press,
    Move,
    Release,
    Cancel
};

enum class Key
{
    Back,
    D
};

/// Collects what the host reports between frames, and hands it out early in the next one.
class InputSystem
{
public:
    /// Positions are in screen pixels.
    void PushPointer(PointerAction action, Vec2 position) { _pendingPointer.push_back({action, position}); }
    void PushKey(Key key) { _pendingKeys.push_back(key); }
    void Dispatch();
    /// While the owner lives, keys go to the handler and the app hears none. No owner ends that.
    void DivertKeys(Handle<const Object> owner, std::function<void(Key)> handler);

    bool WentDown(Key key) const;
    bool IsPointerDown() const { return _pointerDown; }
    Vec2 GetPointerPosition() const { return _position; }
    /// Raised for every press on the table, whatever lies under it.
    Event<Vec2> OnPress;

    /// What a touch at this screen position would reach.
    static Collider* ColliderAt(Vec2 position);

private:
    struct PointerEvent
    {
        PointerAction action;
        Vec2 position;
    };

    void Deliver(const PointerEvent& event);

    std::vector<PointerEvent> _pendingPointer;
    std::vector<Key> _pendingKeys;
    std::vector<Key> _keysDown;
    Handle<const Object> _keyTaker;
    std::function<void(Key)> _takeKey;
    Vec2 _position;
    bool _pointerDown = false;
    Handle<Collider> _hovered;
    Handle<Collider> _pressed;
};

InputSystem& Input();

} // namespace Engine
