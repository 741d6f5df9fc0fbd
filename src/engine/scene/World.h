#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

enum class SceneMode
{
    /// In place of every loaded scene.
    Single,
    /// Beside them.
    Additive
};

/// The scenes of a run and every object in them.
class World
{
public:
    /// Fills a scene. The components wake, in the order in which they were added, when it returns.
    using SceneBuilder = std::function<void(World&)>;

    World() = default;
    World(const World&) = delete;
    ~World();

    /// Scenes are numbered in the order of their definition, and the app starts with number 0.
    void Define(std::string scene, SceneBuilder build);
    const std::string& NameOf(int sceneIndex) const;
    bool IsLoaded(const std::string& scene) const;

    /// These take effect in the next frame, in the order of the requests; the callback follows at once.
    void Load(const std::string& scene, SceneMode mode, Action onLoaded = {});
    void Unload(const std::string& scene, Action onUnloaded = {});
    Event<std::string> OnSceneLoaded;

    /// In the scene that is being built, or else in the one that was last loaded as Single.
    SceneObject& CreateObject(std::string name);
    /// Kept across scene loads. Its components wake as they are added, also while a scene is being built.
    SceneObject& CreatePersistentObject(std::string name);

    /// A new object with one component.
    template <std::derived_from<Component> T, class... Args>
    T& Create(std::string name, Args&&... args)
    {
        return CreateObject(std::move(name)).Add<T>(std::forward<Args>(args)...);
    }

    /// The components that are a T and whose objects are active, oldest first.
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const
    {
        std::vector<T*> all;
        for (Component* component : _components)
            if (auto* found = dynamic_cast<T*>(component))
                if (component->IsAlive() && (includeInactive || component->GetObject().IsActiveInHierarchy()))
                    all.push_back(found);
        return all;
    }

    template <class T>
    T* Find(bool includeInactive = false) const
    {
        const std::vector<T*> all = FindAll<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    std::size_t CountObjects() const { return _objects.size(); }

    /// Grows whenever something may look different, so that an unchanged world need not be drawn again.
    std::uint64_t Revision() const { return _revision; }
    /// Grows with every change but a fading, so that a world that only fades need not be laid out again.
    std::uint64_t LayoutRevision() const { return _layoutRevision; }
    /// Grows with every change but a move or a fading, so that a world whose pictures only move keeps the same ones.
    std::uint64_t ArrangementRevision() const { return _arrangementRevision; }
    void NoteChange()
    {
        NoteMove();
        ++_arrangementRevision;
    }
    /// Something now lies elsewhere, and it shows what it showed.
    void NoteMove()
    {
        ++_revision;
        ++_layoutRevision;
    }
    /// Something that shows now shows more or less, and still shows.
    void NoteFade() { ++_revision; }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    struct Definition
    {
        std::string name;
        SceneBuilder build;
    };

    const Definition& DefinitionOf(const std::string& scene) const;
    bool IsBeingBuilt(const SceneObject& object) const;
    void LoadFirstScene();
    void LoadNow(const std::string& scene, SceneMode mode);
    void UnloadNow(const std::string& scene);
    void ApplySceneChanges();

    void ForEachActiveComponent(const std::function<void(Component&)>& visit);
    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();
    void DestroyDoomedObjects();
    void DestroyEverything();

    std::vector<Definition> _definitions;
    std::vector<std::string> _loaded;
    std::string _mainScene;
    std::string _sceneBeingBuilt;
    std::vector<Action> _sceneChanges;

    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Component*> _components;
    /// Those that have not started yet, oldest first.
    std::vector<Component*> _unstarted;
    bool _hasDoomed = false;
    std::uint64_t _revision = 0;
    std::uint64_t _layoutRevision = 0;
    std::uint64_t _arrangementRevision = 0;
};

World& Scenes();

} // namespace Engine
