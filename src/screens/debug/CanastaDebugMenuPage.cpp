/*
 * Fills a debug page with buttons that act on saves, scores, the round and the AI log. Most
 * actions look up their scene object when pressed, not when the page is built, so objects may come
 * and go while the page exists. The others call static functions directly.
 */
#include "screens/debug/CanastaDebugMenuPage.h"

#include "game/debug/LogAI.h"
#include "game/flow/GameScoreController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/GamePersistence.h"
#include "screens/debug/LogAIPanel.h"
#include "screens/debug/ScenarioReproducer.h"
#include "screens/hud/TopHud.h"
#include "screens/panels/PanelManager.h"

namespace Canasta
{
namespace
{

// Wraps an action on a T so that it can serve as a button's action. The returned closure owns the
// action and holds no pointer to a T between presses.
template <class T>
Engine::Action With(std::function<void(T&)> act)
{
    return [act = std::move(act)] {
        if (T* found = Engine::Scenes().Find<T>(true))
            act(*found);
    };
}

// The increment starts at zero for both teams, so only the given one gains 3000. The HUD is
// redrawn after the scores have changed, and without a TopHud no points are added either.
Engine::Action IncrementScore(TeamId team)
{
    return With<TopHud>([team](TopHud& topHud) {
        ScorePair increment{};
        increment[team] = 3000;
        GameScoreController::IncrementAndGetUpdatedGameScores(increment);
        topHud.UpdateUI();
    });
}

} // namespace

void CanastaDebugMenuPage::OnEnable()
{
    // Either the manager or its settings panel may be absent, and then there is nothing to hide.
    if (const PanelManager* panels = PanelManager::Instance(); panels && panels->settingsPanel)
        panels->settingsPanel->HideWindow();
}

void CanastaDebugMenuPage::Start()
{
    const auto finishRound = [](RoundScoreController& score) { score.FinishRoundAndDisplayScore(TeamId::Us, false); };
    const auto showLog = [](LogAIPanel& log) { log.GetMenu().EnablePanel(); };
    const auto sendRound = [](LogAIPanel& log) { log.GetMenu().LogAndSendRoundInfo(); };

    AddButton("Delete data and Save files", "DeleteSaveFilesAndData", GamePersistence::DeleteSaveFilesAndData);
    AddButton("Delete save files only", "DeleteSaveFiles", GamePersistence::DeleteSaveFiles);
    AddButton("Toggle HUD", "ToggleHUD", With<TopHud>(&TopHud::ToggleVisible));
    AddButton("Increment US score by 3k", "IncrementScore1", IncrementScore(TeamId::Us));
    AddButton("Increment THEM score by 3k", "IncrementScore2", IncrementScore(TeamId::Them));
    AddButton("Finish Round", "FinishRound", With<RoundScoreController>(finishRound));
    AddButton("Show LogAI", "ShowLogAI", With<LogAIPanel>(showLog));
    AddButton("Toggle Cards Face Up", "ToggleCardsFaceUp", LogAI::InvertCardFace);
    AddButton("Save and send Round info", "SaveAndSendRound", With<LogAIPanel>(sendRound));
    AddButton("Open Scenario Reproducer", "Enable", With<ScenarioReproducer>(&ScenarioReproducer::Enable));
}

} // namespace Canasta
