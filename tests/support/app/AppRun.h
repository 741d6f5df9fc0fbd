#pragma once

#include "app/App.h"
#include "engine/scene/World.h"
#include "support/BackEndRun.h"

namespace Testing
{

/// The whole app. A returning player, which is the default, passes the start-up gate without a tap.
class AppRun : public BackEndRun
{
public:
    using BackEndRun::BackEndRun;

    static bool HasPassedGate() { return Engine::Scenes().IsLoaded(Engine::Scenes().NameOf(1)); }

protected:
    void InstallServices(Engine::Runtime& runtime) override { Canasta::InstallApp(runtime); }
};

} // namespace Testing
