#include "app/Scenes.h"

#include "app/FrameworkWiring.h"
#include "engine/scene/World.h"
#include "screens/startup/CountryViews.h"
#include "screens/startup/LoadingPanel.h"
#include "screens/startup/TermsPanel.h"

namespace Canasta
{
namespace
{

using Engine::World;

void BuildStartScene(World& world)
{
    auto& initializer = world.Create<Tessel::TesselInitializer>("TesselInitializer", StartUpWiring());
    // This scene can be replaced before the modules have started.
    initializer.DontDestroyOnSceneLoad = true;
    // The terms panel starts them, once the terms are accepted.
    initializer.InitializeOnAwake = false;

    Engine::SceneObject& consent = world.CreateObject("ConsentPanel");
    consent.SetActive(false);
    // Before its views, so that it starts first and chooses between them.
    auto& consentPanel = consent.Add<ConsentPanelView>();
    consentPanel.SetViews(consent.CreateChild("OptIn").Add<OptInCountryView>(),
                          consent.CreateChild("OptOut").Add<OptOutCountryView>());

    auto& loadingPanel = world.Create<LoadingPanel>("LoadingPanel");
    loadingPanel.GetObject().SetActive(false);

    world.Create<TermsPanel>("TermsPanel", consentPanel, loadingPanel);
}

void BuildMainScene(World&) {}

} // namespace

void DefineScenes()
{
    World& world = Engine::Scenes();
    world.Define("Start", BuildStartScene);
    world.Define("Main", BuildMainScene);
}

} // namespace Canasta
