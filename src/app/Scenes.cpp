/*
 * Defines the app's four scenes, each as a name and a function that fills a world with its
 * objects. DefineScenes only hands over the functions, and a world is built when one of them is
 * called. Within a builder the order of creation matters, because later objects are given earlier
 * ones by reference or pointer. The start scene prepares consent, terms and loading, the main
 * scene holds what outlasts a game, and the other two hold the game and its rounds.
 */
#include "app/Scenes.h"

#include "app/FrameworkWiring.h"
#include "engine/scene/World.h"
#include "game/debug/TestRunner.h"
#include "game/flow/GameScenes.h"
#include "screens/boards/GameScoreBoardPanel.h"
#include "screens/boards/RoundScoreBoardPanel.h"
#include "screens/choices/SettingsPanel.h"
#include "screens/debug/LogAIPanel.h"
#include "screens/debug/ScenarioReproducer.h"
#include "screens/hud/BottomHud.h"
#include "screens/hud/TopHud.h"
#include "screens/hud/UndoUI.h"
#include "screens/messages/MessageOkPopup.h"
#include "screens/messages/PopupController.h"
#include "screens/modal/ZtConfirmationPrompt.h"
#include "screens/panels/PanelManager.h"
#include "screens/promotion/MoreGames.h"
#include "screens/settings/GameSettings.h"
#include "screens/settings/SettingsModal.h"
#include "screens/startup/CountryViews.h"
#include "screens/startup/LoadingPanel.h"
#include "screens/startup/TermsPanel.h"
#include "screens/themes/ThemeSelectorPanel.h"
#include "table/board/BoardViewDeviceFitter.h"
#include "table/board/GameBackgroundController.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"
#include "table/themes/ThemesController.h"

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
    // Switched off while still empty, so that the panel and its views are put together on an
    // inactive object.
    consent.SetActive(false);
    // Before its views, so that it starts first and chooses between them.
    auto& consentPanel = consent.Add<ConsentPanelView>();
    // C++ does not fix which of these two arguments is evaluated first, so nothing may rely on the
    // order in which the children are created.
    consentPanel.SetViews(consent.CreateChild("OptIn").Add<OptInCountryView>(),
                          consent.CreateChild("OptOut").Add<OptOutCountryView>());

    auto& loadingPanel = world.Create<LoadingPanel>("LoadingPanel");
    loadingPanel.GetObject().SetActive(false);

    // Comes last because it is given both panels, which are still switched off at this point.
    world.Create<TermsPanel>("TermsPanel", consentPanel, loadingPanel);
}

// Adapts one switch of the game's settings to what SoundManager takes: a way to read the value and
// a place to leave a callback. The lambdas refer to the entry itself, not to the local name, so
// they stay valid after the return for as long as the settings keep that entry. SetCallback
// assigns OnSettingInvoked.
SoundManager::SettingsEntry SoundEffectsSetting()
{
    SettingsBooleanEntry& entry = *GameSettings::Instance().soundEffects;
    return {.LoadValue = [&entry] { return entry.LoadValue(); },
            .SetCallback = [&entry](std::function<void(bool)> told) { entry.OnSettingInvoked = std::move(told); }};
}

// It outlives "Game" and "Round". The screen's facts come first, because every layout reads them.
void BuildMainScene(World& world)
{
    world.Create<ScreenManager>("ScreenManager");
    world.Create<SoundManager>("SoundManager", SoundManager::Options{.settingsSFXEntry = SoundEffectsSetting()});
    world.Create<LogAIPanel>("LogAIPanel");
    world.Create<ScenarioReproducer>("ScenarioReproducer");
    world.Create<TestRunner>("TestRunner");
    world.Create<GamePreloader>("GamePreloader");
}

void BuildGameScene(World& world)
{
    world.Create<ThemesController>("ThemesController");
    world.Create<GameBackgroundController>("Background");
    // Its links are filled in as the panels appear: miniStore on the next line, themeSelectorPanel
    // and settingsPanel near the end. Whatever runs in between must not count on the last two.
    auto& panels = world.Create<PanelManager>("PanelManager");
    panels.miniStore = CreateMiniStore(world);
    world.Create<TutorialManager>("TutorialManager", MessageOkPopup::TutorialTemplates());
    Engine::SceneObject& topBar = world.CreateObject("TopHud");
    // The bar is added before its icon, since C++17 evaluates the object of a call ahead of the
    // arguments.
    topBar.Add<TopHud>(topBar).SetMoreGamesIcon(AddFeaturedIcon(topBar));

    AddGameModel(world);

    world.Create<BottomHud>("BottomHud");
    world.Create<PopupController>("PopupController");
    // Made ahead of the score board, which is handed it on the next line.
    const auto moreGames = CreateMoreGamesStrip(world);
    world.Create<GameScoreBoardPanel>("GameScoreBoard").MoreGames = moreGames;
    panels.themeSelectorPanel = &world.Create<ThemeSelectorPanel>("ThemeSelector");
    world.Create<SettingsPanel>("LayoutPanel");
    panels.settingsPanel = &world.Create<SettingsModal>("Settings", GameSettings::Instance().entries);
    world.Create<ModalsController>("ModalsController");
}

void BuildRoundScene(World& world)
{
    Engine::SceneObject& board = world.CreateObject("Board");
    auto& table = board.Add<BoardViewDeviceFitter>(board);
    world.Create<UndoUI>("UndoButton");
    world.Create<RoundScoreBoardPanel>("RoundScoreBoard");
    // Needs the table made above, and runs when the undo button and the score board already exist.
    AddRoundModel(world, table);
}

} // namespace

void DefineScenes()
{
    World& world = Engine::Scenes();
    world.Define("Start", BuildStartScene);
    world.Define("Main", BuildMainScene);
    // The game and round scenes take their names from shared constants, so code that uses those
    // constants keeps matching if a name changes. "Start" and "Main" are spelled out and have to
    // match wherever they are loaded.
    world.Define(GameSceneName, BuildGameScene);
    world.Define(RoundSceneName, BuildRoundScene);
}

} // namespace Canasta
