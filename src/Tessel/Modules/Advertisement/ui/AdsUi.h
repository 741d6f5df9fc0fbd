#pragma once

#include "engine/core/Failure.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace Tessel
{

class BlockerActivator;

/// The tap blocker of interstitials, and the loading screen of on-demand ads. A call for one that is missing does
/// nothing.
class AdsUi
{
public:
    AdsUi(bool withLoadingScreen, const std::string& blockerTemplate);

    void ShowBlocker(Engine::Action onTap);
    /// Without running the action.
    void HideBlocker();
    void ShowLoadingScreen();
    void HideLoadingScreen();

    BlockerActivator* GetBlocker() const { return _blocker.Get(); }

private:
    Engine::Handle<Engine::SceneObject> _loadingScreen;
    Engine::Handle<BlockerActivator> _blocker;
};

} // namespace Tessel
