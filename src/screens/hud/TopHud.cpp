/*
 * Switches the top bar between a portrait and a landscape layout, which are two child objects with
 * one shown at a time. What must outlast a rotation, such as taps being off or the more-games
 * icon, goes to both layouts, while scores go to the shown one and are sent again after a switch.
 * Activate starts the listening for rotation and, outside the tutorial, for the round's start and
 * the end of its deal.
 */
#include "screens/hud/TopHud.h"

#include "game/debug/LogAI.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/presentation/Presentation.h"
#include "screens/panels/PanelManager.h"
#include "table/screen/ScreenManager.h"
#include "table/sound/SoundManager.h"
#include "table/tutorial/TutorialManager.h"

namespace Canasta
{
namespace
{

TopHudContents& AddContents(Engine::SceneObject& bar, std::string name, bool isWide)
{
    Engine::SceneObject& object = bar.CreateChild(std::move(name));
    // Switched off before the component is added, so neither layout appears until
    // SetupPositionsAndSizes picks one.
    object.SetActive(false);
    return object.Add<TopHudContents>(isWide);
}

} // namespace

TopHud::TopHud(Engine::SceneObject& bar)
    : _contentsP(AddContents(bar, "Portrait", false)), _contentsL(AddContents(bar, "Landscape", true))
{
}

void TopHud::OnAwake()
{
    Presentation::Connect<ITopHud>(*this);
    LogAI::OnNewGamePromptRequested().Subscribe(*this, [this] { _contents->askForNewGame(); });
}

void TopHud::Activate()
{
    Show();
    ScreenManager::OnRotationDetected().Subscribe(*this, &TopHud::SetupPositionsAndSizes);
    SetupPositionsAndSizes();
    // The tutorial needs the layout above, but not the round events, so its rounds never turn the
    // taps off here.
    if (Presentation::Tutorial().IsRunning())
        return;
    GameController::Live().OnRoundLoaded.Subscribe(*this, &TopHud::OnRoundStart);
    GameController::Live().OnEndModalDeal.Subscribe(*this, &TopHud::OnEndModalDeal);
}

void TopHud::Start()
{
    _contentsP.Setup();
    _contentsL.Setup();
}

void TopHud::OnDisable()
{
    ScreenManager::OnRotationDetected().Unsubscribe(*this);
}

void TopHud::SetupPositionsAndSizes()
{
    // The old layout goes off before the pointer moves, or both would show after a rotation.
    _contents->GetObject().SetActive(false);
    _contents = ScreenManager::IsTabletLandscape() ? &_contentsL : &_contentsP;

    const bool inTutorial = Presentation::Tutorial().IsRunning();
    _contents->FitToScreen(inTutorial);
    _contents->GetObject().SetActive(true);
    if (!inTutorial)
        UpdateUI();
}

void TopHud::UpdateUI()
{
    _contents->CountTo(GameScoreController::GetCurrentScores());
}

void TopHud::OnRoundStart()
{
    ToggleInteractive(false);
    UpdateUI();
}

void TopHud::ToggleInteractive(bool value)
{
    _contentsP.ToggleInteractive(value);
    _contentsL.ToggleInteractive(value);
}

void TopHud::SetMoreGamesIcon(Engine::Handle<IFeaturedIcon> icon)
{
    _contentsP.SetMoreGamesIcon(icon);
    _contentsL.SetMoreGamesIcon(icon);
}

void TopHud::GoToMoreGames()
{
    PanelManager& panels = PanelManager::Live();
    // Leaves before the taps are turned off, since without a store nothing would run the callback
    // that turns them on again.
    if (!panels.miniStore)
        return;

    PlayButtonSound();
    ToggleInteractive(false);
    panels.ToggleSettingsOpenFromInternalOrExternal(false, [] { Live().ToggleInteractive(true); });
    panels.miniStore->OpenFromTopBar();
}

void TopHud::ExitTutorialButtonPress()
{
    TutorialManager::Live().FinishTutorial();
}

} // namespace Canasta
