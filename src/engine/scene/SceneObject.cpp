/*
 * Places objects in a tree and passes changes of that tree on to their components. Only local
 * poses are stored; world poses are worked out through the parents on each request. Changes of
 * parent or active state refresh the components of the whole subtree, while destruction only marks
 * the object for the World.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

#include <numbers>
#include <stdexcept>

namespace Engine
{
namespace
{

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

// Turning (1, 0) by 90 degrees gives (0, 1).
Vec2 Turned(Vec2 point, float degrees)
{
    if (degrees == 0)
        return point;
    const float sine = std::sin(Radians(degrees));
    const float cosine = std::cos(Radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

// A scale of 0 cannot be undone, so that axis yields 0 instead of infinity.
Vec2 Divided(Vec2 value, Vec2 divisor)
{
    return {divisor.x == 0 ? 0 : value.x / divisor.x, divisor.y == 0 ? 0 : value.y / divisor.y};
}

Rotation Added(Rotation a, Rotation b, float factor)
{
    return {a.x + b.x * factor, a.y + b.y * factor, a.z + b.z * factor};
}

} // namespace

// Turning about y narrows x, and turning about x narrows y: 60 degrees about y halves the width.
Vec2 Pose::ProjectedScale() const
{
    return scale * Vec2{std::cos(Radians(rotation.y)), std::cos(Radians(rotation.x))};
}

Vec2 Pose::Apply(Vec2 point) const
{
    return position + Turned(point * ProjectedScale(), rotation.z);
}

// Undoes the steps of Apply in reverse: move back, turn back, then divide by the scale.
Vec2 Pose::Unapply(Vec2 point) const
{
    return Divided(Turned(point - position, -rotation.z), ProjectedScale());
}

void SceneObject::KeepAcrossScenes()
{
    // SetParent stores the former parent's scene in this object, so the scene can be cleared only
    // afterwards.
    SetParent(nullptr);
    _scene.clear();
    RefreshComponents();
}

void SceneObject::Destroy()
{
    _doomed = true;
    Scenes()._hasDoomed = true;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active)
        RefreshComponents();
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    SceneObject& child = Scenes().CreateObject(std::move(name));
    child.SetParent(this, false);
    return child;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
    if (parent == _parent)
        return;
    for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor == this)
            throw std::invalid_argument("An object cannot be its own ancestor.");

    // Pose and scene both depend on the old parent, so they are read before it changes. A detached
    // object thus stays in the scene it was in.
    const Pose worldPose = GetWorldPose();
    _scene = GetScene();
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent)
        _parent->_children.push_back(this);

    if (keepWorldPose)
        SetWorldPose(worldPose);
    Scenes().NoteChange();
    RefreshComponents();
}

void SceneObject::SetLocalPose(const Pose& pose)
{
    if (std::exchange(_pose, pose) != pose)
        Scenes().NoteMove();
}

Pose SceneObject::GetWorldPose() const
{
    if (!_parent)
        return _pose;
    const Pose outer = _parent->GetWorldPose();
    return {outer.Apply(_pose.position), Added(_pose.rotation, outer.rotation, 1), _pose.scale * outer.scale};
}

void SceneObject::SetWorldPose(const Pose& pose)
{
    const Pose outer = _parent ? _parent->GetWorldPose() : Pose();
    // Takes the parent's pose out again: with a parent scaled by 2, a world scale of 3 is stored
    // as 1.5.
    SetLocalPose(
        {outer.Unapply(pose.position), Added(pose.rotation, outer.rotation, -1), Divided(pose.scale, outer.scale)});
}

void SceneObject::SetWorldPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->GetWorldPose().Unapply(position) : position);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned)
{
    // Refresh may run Awake, so the component must know its object and be on the World's lists by
    // then.
    Component& component = *_components.emplace_back(std::move(owned));
    component._object = this;
    Scenes()._components.push_back(&component);
    Scenes()._unstarted.push_back(&component);
    component.Refresh();
    return component;
}

// Hooks may add components and move children, hence the index and the copy, here and below.
void SceneObject::RefreshComponents()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    for (SceneObject* child : std::vector(_children))
        child->RefreshComponents();
}

// Leaves the children alone: the World finds them through their doomed parent.
void SceneObject::Retire()
{
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Retire();
    EndLife();
}

} // namespace Engine
