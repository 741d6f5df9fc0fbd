#pragma once

#include "Tessel/startup/ModuleStatus.h"
#include "engine/Runtime.h"
#include "engine/scene/World.h"
#include "engine/text/Names.h"

namespace Tessel
{

/// What every module has, whatever its class.
class ModuleBase : public Engine::Component, public IModuleStatus, public IModuleStatusSetter
{
public:
    ModuleStatus GetStatus() const override { return _status; }
    bool CanStartInitializeProcess() const { return GetStatus() == ModuleStatus::WaitingInitialization; }
    bool IsReady() const { return GetStatus() == ModuleStatus::Ready || GetStatus() == ModuleStatus::Warning; }
    bool InitializationFinished() const { return GetStatus() > ModuleStatus::Initializing; }

    bool UseInternalStatus() const override { return false; }
    void SetStatusFromOutside(ModuleStatus status) override;

protected:
    void SetStatus(ModuleStatus status) { _status = status; }
    virtual void OnInstanceCreated() {}

private:
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
};

/// A framework service that exists once and that the start-up object initializes by name. T is the deriving class.
template <class T>
class Module : public ModuleBase
{
public:
    /// Null until it is created.
    static T* Instance() { return Stored().Get(); }

    static T& CreateInstance()
    {
        if (!Stored())
        {
            auto& object = Engine::Scenes().CreatePersistentObject("Tessel - " + Engine::ShortTypeName(typeid(T)));
            Stored() = &object.template Add<T>();
            static_cast<Module&>(*Stored()).OnInstanceCreated();
        }
        return *Stored();
    }

private:
    static Engine::Handle<T>& Stored() { return Engine::PerRun<Engine::Handle<T>>(); }
};

} // namespace Tessel
