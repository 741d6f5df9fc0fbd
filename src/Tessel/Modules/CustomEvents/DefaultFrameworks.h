#pragma once

#include "Tessel/Modules/CustomEvents/ICustomEventLib.h"
#include "Tessel/Modules/Facebook/FacebookManager.h"

namespace Tessel
{

/// Sends a custom event to Firebase, Facebook and AppsFlyer, as it is named and never muted. Its status is the
/// Facebook manager's.
class DefaultFrameworks final : public Engine::Component, public ICustomEventLibFrameworks, public IModuleStatus
{
public:
    /// Null until it is created.
    static DefaultFrameworks* Instance();
    static DefaultFrameworks& CreateInstance();

    void Initialize(FacebookManager* facebook);

    ModuleStatus GetStatus() const override;
    bool AreFrameworksReady() const override { return GetStatus() == ModuleStatus::Ready; }
    /// An exception from one back end keeps the event from those after it.
    bool SendEvent(const std::string& name) override;

private:
    Engine::Handle<FacebookManager> _facebook;
};

} // namespace Tessel
