/*
 * Owns the objects and scenes of a run and calls the components' hooks in passes. Loads and
 * unloads are queued and take effect in ApplySceneChanges, and destroyed objects stay until
 * DestroyDoomedObjects. The component lists hold plain pointers into the objects, so they must be
 * purged before an object is freed. Loops go by index where hooks may add to a list.
 */
#include "engine/scene/World.h"

#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine
{

World::~World() = default;

void World::Define(std::string scene, SceneBuilder build)
{
    _definitions.push_back({std::move(scene), std::move(build)});
}

const std::string& World::NameOf(int sceneIndex) const
{
    return _definitions.at(static_cast<std::size_t>(sceneIndex)).name;
}

bool World::IsLoaded(const std::string& scene) const
{
    return std::ranges::find(_loaded, scene) != _loaded.end();
}

void World::Load(const std::string& scene, SceneMode mode, Action onLoaded)
{
    // Looks the name up now, so an unknown scene throws at the caller and not when the queue is
    // worked off.
    _sceneChanges.push_back([this, scene = DefinitionOf(scene).name, mode, onLoaded = std::move(onLoaded)] {
        LoadNow(scene, mode);
        InvokeIfSet(onLoaded);
    });
}

void World::Unload(const std::string& scene, Action onUnloaded)
{
    _sceneChanges.push_back([this, scene = DefinitionOf(scene).name, onUnloaded = std::move(onUnloaded)] {
        UnloadNow(scene);
        InvokeIfSet(onUnloaded);
    });
}

SceneObject& World::CreateObject(std::string name)
{
    // During a build new objects join that scene, otherwise the main one.
    const std::string& scene = _sceneBeingBuilt.empty() ? _mainScene : _sceneBeingBuilt;
    return *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name), scene));
}

SceneObject& World::CreatePersistentObject(std::string name)
{
    return *_objects.emplace_back(std::make_unique<SceneObject>(std::move(name), ""));
}

const World::Definition& World::DefinitionOf(const std::string& scene) const
{
    const auto definition = std::ranges::find(_definitions, scene, &Definition::name);
    if (definition == _definitions.end())
        throw std::invalid_argument("There is no scene named " + scene);
    return *definition;
}

bool World::IsBeingBuilt(const SceneObject& object) const
{
    return !_sceneBeingBuilt.empty() && object.GetScene() == _sceneBeingBuilt;
}

void World::LoadFirstScene()
{
    if (!_definitions.empty())
        LoadNow(NameOf(0), SceneMode::Single);
}

void World::LoadNow(const std::string& scene, SceneMode mode)
{
    if (mode == SceneMode::Single)
    {
        // Iterates over a copy, since UnloadNow erases from the list.
        for (const std::string& loaded : std::vector(_loaded))
            UnloadNow(loaded);
        _mainScene = scene;
    }
    _loaded.push_back(scene);

    const std::size_t firstNew = _components.size();
    // While this is set, Refresh returns early for the scene's components, so no Awake sees a
    // half-built scene. It must be cleared before the loop below wakes them.
    _sceneBeingBuilt = scene;
    Guarded([&] { DefinitionOf(scene).build(*this); });
    _sceneBeingBuilt.clear();

    for (std::size_t i = firstNew; i < _components.size(); ++i)
        _components[i]->Refresh();
    OnSceneLoaded.RaiseGuarded(scene);
}

void World::UnloadNow(const std::string& scene)
{
    // Destroy only sets flags, so the list does not change under this loop.
    for (const auto& object : _objects)
        if (object->GetScene() == scene)
            object->Destroy();
    DestroyDoomedObjects();
    std::erase(_loaded, scene);
}

void World::ApplySceneChanges()
{
    // Changes queued by a callback go into a fresh list and wait for the next call.
    for (const Action& change : std::exchange(_sceneChanges, {}))
        Guarded(change);
}

void World::ForEachActiveComponent(const std::function<void(Component&)>& visit)
{
    // Components added during the pass wait for the next one, while one that an earlier visit
    // deactivated is skipped.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i)
        if (Component& component = *_components[i]; component._active)
            Guarded([&] { visit(component); });
}

void World::StartComponents()
{
    // A component that another one's Start adds is started in the same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i)
        if (Component& component = *_unstarted[i]; component._active && !std::exchange(component._started, true))
            Guarded([&] { component.Start(); });
    // Inactive components stay on the list and are started once they are active.
    std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void World::UpdateComponents()
{
    // A component that became active after the last start pass is skipped, so Update does not run
    // before Start.
    ForEachActiveComponent([](Component& component) {
        if (component._started)
            component.Update();
    });
}

void World::LateUpdateComponents()
{
    ForEachActiveComponent([](Component& component) {
        if (component._started)
            component.LateUpdate();
    });
}

// Every destroy hook runs before any memory is freed, so objects that go together may still use each other.
void World::DestroyDoomedObjects()
{
    if (!_hasDoomed)
        return;

    // A destroy hook may doom an object that the loop has already passed, so passes repeat until
    // one finds nothing.
    for (bool again = true; std::exchange(again, false);)
        for (std::size_t i = 0; i < _objects.size(); ++i)
            if (SceneObject& object = *_objects[i]; object.IsAlive() && object.IsDoomed())
            {
                // Makes a doom inherited from the parent the object's own, so it holds even if a
                // hook moves the object elsewhere.
                object._doomed = true;
                object.Retire();
                again = true;
            }
    _hasDoomed = false;

    std::vector<std::unique_ptr<SceneObject>> dead;
    for (auto& object : _objects)
        if (!object->IsAlive())
        {
            // The parent may be dead too, but its memory is still held by one of the two lists.
            if (object->_parent)
                std::erase(object->_parent->_children, object.get());
            dead.push_back(std::move(object));
        }
    std::erase(_objects, nullptr);
    // Reads the component's object, so both lists must be purged while the dead are still in
    // memory.
    const auto isDead = [](const Component* component) { return !component->GetObject().IsAlive(); };
    std::erase_if(_components, isDead);
    std::erase_if(_unstarted, isDead);
    NoteChange();

    // Frees from the back, so objects created later go first.
    while (!dead.empty())
        dead.pop_back();
}

void World::DestroyEverything()
{
    // Drops queued loads, which would otherwise be left waiting.
    _sceneChanges.clear();
    // The scenes go first, since they lean on the objects that are kept across them.
    for (const std::string& scene : std::vector(_loaded.rbegin(), _loaded.rend()))
        UnloadNow(scene);
    // Destroy hooks may create objects, so this repeats until none are left.
    while (!_objects.empty())
    {
        for (const auto& object : _objects)
            object->Destroy();
        DestroyDoomedObjects();
    }
}

World& Scenes()
{
    return PerRun<World>();
}

} // namespace Engine
