#pragma once

#include "engine/core/Object.h"

namespace Engine
{

class SceneObject;

/// Behaviour attached to a scene object. The hooks run in the order in which they are declared here.
/// The object is not known yet in a constructor, so whatever needs it belongs in Awake.
class Component : public Object
{
public:
    SceneObject& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Awake and enabled, on an object that is active in its hierarchy.
    bool IsActive() const { return _active; }

protected:
    /// Once, when the object is first active. In a scene that is being built, when all of the scene exists.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Routines and tweens play on while a component is disabled. They end with it.
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

private:
    friend class Runtime;
    friend class SceneObject;
    friend class World;

    void Refresh();
    void Retire();

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _active = false;
    bool _started = false;
    bool _retired = false;
};

} // namespace Engine
