// Objects that are reached through their class. In each base, T is the deriving class, and the instance belongs to
// the run.
#pragma once

#include "Tessel/patterns/ServiceLocator.h"
#include "engine/Runtime.h"
#include "engine/scene/World.h"
#include "engine/text/Names.h"

namespace Tessel
{

/// A plain object that is made on first use.
template <class T>
class Singleton
{
public:
    static T& Instance() { return Engine::PerRun<T>(); }

protected:
    Singleton() = default;
};

namespace Detail
{

template <class T>
class SingleComponent : public Engine::Component
{
protected:
    /// These two run for the instance only, never for a duplicate.
    virtual void OnAwake() {}
    virtual void OnDestruction() {}

    static Engine::Handle<T>& Stored() { return Engine::PerRun<Engine::Handle<T>>(); }
    bool IsTheInstance() const { return Stored().Get() == this; }

    void OnDestroy() final
    {
        if (IsTheInstance())
            OnDestruction();
    }
};

} // namespace Detail

/// A scene component that exists once: the first to wake is the instance, and any later one destroys its own object.
template <class T>
class SingletonComponent : public Detail::SingleComponent<T>
{
public:
    bool DontDestroyOnSceneLoad = false;

    /// Null before it wakes and after it is destroyed.
    static T* Instance() { return SingletonComponent::Stored().Get(); }

protected:
    void Awake() final
    {
        if (this->Stored())
        {
            this->SetEnabled(false);
            return this->GetObject().Destroy();
        }
        this->Stored() = static_cast<T*>(this);
        if (DontDestroyOnSceneLoad)
            this->GetObject().KeepAcrossScenes();
        this->OnAwake();
    }
};

/// A component that is found or made on first use and lives for the rest of the run.
template <class T>
class PersistentSingletonComponent : public Detail::SingleComponent<T>
{
public:
    /// Null only while the app quits, when nothing is made any more.
    static T* Instance()
    {
        if (!UnsafeInstance() && !Engine::Runtime::Current().IsQuitting())
            Establish();
        return UnsafeInstance();
    }

    /// Neither searches nor creates.
    static T* UnsafeInstance() { return PersistentSingletonComponent::Stored().Get(); }
    static void Create() { Instance(); }

protected:
    void Awake() final
    {
        if (this->Stored() && !this->IsTheInstance())
        {
            this->SetEnabled(false);
            this->GetObject().Destroy();
        }
    }

private:
    static void Establish()
    {
        Engine::World& world = Engine::Scenes();
        T* instance = world.Find<T>();
        if (!instance)
            instance = &world.CreatePersistentObject(Engine::FullTypeName(typeid(T))).template Add<T>();
        PersistentSingletonComponent::Stored() = instance;
        instance->GetObject().KeepAcrossScenes();
        static_cast<PersistentSingletonComponent*>(instance)->OnAwake();
    }
};

} // namespace Tessel
