/*
 * Creates the loading screen and the tap blocker on request and passes show and hide calls on to
 * them. Each call checks its handle first, so either part can be absent.
 */
#include "Tessel/Modules/Advertisement/ui/AdsUi.h"

#include "Tessel/Modules/Advertisement/ui/BlockerActivator.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/ui/TesselLoadingScreen.h"
#include "engine/scene/World.h"

namespace Tessel
{

AdsUi::AdsUi(bool withLoadingScreen, const std::string& blockerTemplate)
{
    if (withLoadingScreen)
        _loadingScreen = &TesselLoadingScreen::Create().GetObject();

    // This is logged and not thrown, so the object is still usable: a loading screen made above
    // works, and the blocker calls do nothing.
    if (blockerTemplate.empty())
    {
        Debug::LogException(std::runtime_error("The InteractionBlocker needs to have a BlockerActivator component"));
        return;
    }
    _blocker = &Engine::Scenes()
                    .CreatePersistentObject("FullscreenAdInteractionBlocker")
                    .Add<BlockerActivator>(blockerTemplate);
    // A new blocker starts out hidden and takes no taps until ShowBlocker.
    HideBlocker();
}

void AdsUi::ShowBlocker(Engine::Action onTap)
{
    if (_blocker)
        _blocker->Show(std::move(onTap));
}

void AdsUi::HideBlocker()
{
    if (_blocker)
        _blocker->Hide(false);
}

void AdsUi::ShowLoadingScreen()
{
    if (_loadingScreen)
        _loadingScreen->SetActive(true);
}

void AdsUi::HideLoadingScreen()
{
    if (_loadingScreen)
        _loadingScreen->SetActive(false);
}

} // namespace Tessel
