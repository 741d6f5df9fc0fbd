#pragma once

#include "Tessel/services/IFirebaseCore.h"
#include "engine/Environment.h"
#include "engine/scene/Component.h"

namespace Tessel
{

/// Keeps three crash keys current, so that a report tells whether the app was online, in front, or already quitting.
class FirebaseCoreComponent final : public Engine::Component
{
public:
    static constexpr const char* NetworkKey = "ts-network";
    static constexpr const char* FocusKey = "ts-focus";
    static constexpr const char* QuitKey = "ts-quit";

    void SetDependency(const IFirebaseCore& core) { _firebaseCore = &core; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    Engine::Routine WriteFirstKeys();
    void WriteReachability();

    const IFirebaseCore* _firebaseCore = nullptr;
    Engine::Reachability _oldNetworkReachability = Engine::Reachability::NotReachable;
};

} // namespace Tessel
