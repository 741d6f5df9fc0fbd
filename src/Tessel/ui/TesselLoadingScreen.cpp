/*
 * Keeps a QML veil shown exactly while its scene object is enabled, using a view that is made once
 * at creation if a template is configured.
 */
#include "Tessel/ui/TesselLoadingScreen.h"

#include "Tessel/config/TesselConfig.h"
#include "engine/scene/World.h"

namespace Tessel
{

TesselLoadingScreen& TesselLoadingScreen::Create()
{
    Engine::SceneObject& object = Engine::Scenes().CreatePersistentObject("TesselLoadingScreen");
    // Off before the component joins it, because _view is filled only after that.
    object.SetActive(false);

    auto& screen = object.Add<TesselLoadingScreen>();
    if (const TesselConfig* config = TesselConfig::Instance(); config && !config->Templates.TesselLoadingScreen.empty())
        screen._view.emplace(config->Templates.TesselLoadingScreen, screen, Engine::UiLayer::Prompts);
    return screen;
}

void TesselLoadingScreen::OnEnable()
{
    if (_view)
        _view->Show();
}

void TesselLoadingScreen::OnDisable()
{
    if (_view)
        _view->Hide();
}

} // namespace Tessel
