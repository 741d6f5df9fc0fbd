#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

/// Where something lies: scaled first, then turned, then moved.
struct Pose
{
    Vec2 position;
    Rotation rotation;
    Vec2 scale{1, 1};

    bool operator==(const Pose&) const = default;
    /// The scale as it shows, after the foreshortening by the rotation about x and y.
    Vec2 ProjectedScale() const;
    Vec2 Apply(Vec2 point) const;
    Vec2 Unapply(Vec2 point) const;
};

/// A named place in a scene's tree, which carries components. The World owns it.
class SceneObject final : public Object
{
public:
    SceneObject(std::string name, std::string scene) : _name(std::move(name)), _scene(std::move(scene)) {}

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The name of the scene that it will be unloaded with; empty when it is kept across scene loads.
    const std::string& GetScene() const { return _parent ? _parent->GetScene() : _scene; }
    /// Leaves its parent and its scene, to live for the rest of the run.
    void KeepAcrossScenes();
    /// At the end of the frame, with its children.
    void Destroy();
    bool IsDoomed() const { return _doomed || (_parent && _parent->IsDoomed()); }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeSelf && (!_parent || _parent->IsActiveInHierarchy()); }
    void SetActive(bool active);

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a T, which may be any interface; null when there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsAlive())
                return found;
        return nullptr;
    }

    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    SceneObject& CreateChild(std::string name);
    SceneObject* GetParent() const { return _parent; }
    const std::vector<SceneObject*>& GetChildren() const { return _children; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);

    const Pose& GetLocalPose() const { return _pose; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec2 position) { SetLocalPose({position, _pose.rotation, _pose.scale}); }
    void SetLocalRotation(Rotation rotation) { SetLocalPose({_pose.position, rotation, _pose.scale}); }
    void SetLocalScale(Vec2 scale) { SetLocalPose({_pose.position, _pose.rotation, scale}); }

    Pose GetWorldPose() const;
    void SetWorldPose(const Pose& pose);
    void SetWorldPosition(Vec2 position);

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshComponents();
    void Retire();

    std::string _name;
    std::string _scene;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _pose;
    bool _activeSelf = true;
    bool _doomed = false;
};

} // namespace Engine
