#pragma once

#include "Tessel/Modules/AppsFlyer/AppsflyerRemoteConfigMediator.h"
#include "Tessel/patterns/Singletons.h"
#include "Tessel/services/IFirebaseCore.h"
#include "platform/firebase/IFirebaseAppSdk.h"

namespace Tessel
{

/// Starts Firebase's services in their order. A step that faults is logged and the next one follows, because the
/// start-up gate waits for the last of them.
class FirebaseCore final : public IFirebaseCore, public Singleton<FirebaseCore>
{
public:
    static constexpr auto ProductionLogLevel = Platform::FirebaseLogLevel::Assert;
    static constexpr auto DevelopmentLogLevel = Platform::FirebaseLogLevel::Debug;

    /// The load hooks before and after the first scene.
    static void Initialize();
    static void AfterSceneLoad();

    bool IsReady() const override { return _isReady; }
    bool CanProceedToGameplay() const override { return _remoteConfigMediator.CanProceedToGameplay(); }
    Engine::Routine InitializeAsync() override;

private:
    std::atomic<bool> _isReady = false;
    AppsflyerRemoteConfigMediator _remoteConfigMediator;
};

} // namespace Tessel
