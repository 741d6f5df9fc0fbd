/*
 * Resumes or begins a game when the controller wakes, and replaces the game and round scenes when
 * a new game or round is wanted. A replacement runs as a chain of callbacks: unload, load the
 * game, raise its event, then load the round. The flags and the request count that steer the chain
 * are kept per run, because they must outlive the controller, which goes with its scene.
 */
#include "game/flow/GameController.h"

#include "game/debug/LogAI.h"
#include "game/flow/GameReports.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameScoreController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{
namespace
{

using Engine::SceneMode;
using Engine::Scenes;

struct SceneTraffic
{
    bool unloadingRound = false;
    bool loadingGame = false;
    bool loadingRound = false;
    int newGameRequests = 0;
};

SceneTraffic& Traffic()
{
    return Engine::PerRun<SceneTraffic>();
}

// A new game overtakes whatever loading is under way, which would otherwise go on to load a scene a second time.
Engine::Action UnlessOvertaken(Engine::Action next)
{
    // The count is taken when the callback is made and compared when it runs. A callback made at
    // request 3 does nothing once request 4 has come in.
    return [requests = Traffic().newGameRequests, next = std::move(next)] {
        if (requests == Traffic().newGameRequests)
            next();
    };
}

} // namespace

void GameController::OnAwake()
{
    Presentation::TopHud().Activate();
    // The tutorial brings its own card set, so no saved game is resumed, settled or overwritten
    // here.
    if (const ITutorial& tutorial = Presentation::Tutorial(); tutorial.IsRunning())
        return GamePersistence::TryToLoadData(tutorial.GetCardSet());

    GamePersistence::TryToLoadData(Presentation::Scenario().TryToLoadSaveData());
    GamePersistence::SettleInterruptedRoundScore();
    GamePersistence::LoadDifficulty();
    if (GamePersistence::IsLoadingPreviousGame(false))
        ResumeGame();
    else
        BeginFreshGame();
    LogAI::GameHasStarted();
}

void GameController::ResumeGame()
{
    GamePersistence::LoadNumberOfPlayers();
    GamePersistence::LoadGameStage();

    const bool betweenRounds = !GamePersistence::IsLoadingPreviousGame(true);
    if (betweenRounds && GameScoreController::GetGameStatus() != GameStatus::ongoing)
    {
        // The app was stopped between the last round's score and the end of the game.
        GameScoreController::Live().ConcludeGame();
        // Zeroed only after ConcludeGame, which still reads the final scores. The level is then
        // loaded again because concluding the game may have changed it.
        GameScoreController::ForceGameScores(0, 0);
        GamePersistence::LoadDifficulty();
        return BeginFreshGame();
    }
    Presentation::TopHud().UpdateUI();
}

void GameController::BeginFreshGame()
{
    StartingPlayerIndex = 0;
    GamePersistence::LoadNumberOfPlayers();
    GamePersistence::SaveFreshGame();
    GameReports::GameStarted(GameScoreController::GetTeamScore(TeamId::Us));
}

void GameController::CreateNewGame(bool forced, bool keepPersistence)
{
    SceneTraffic& traffic = Traffic();
    if (traffic.unloadingRound && !forced)
        return;
    if (!keepPersistence)
        GamePersistence::DeleteLastGameData();

    // Must come before the callbacks below are made: they capture the new number, and counting up
    // later would cancel this very request.
    ++traffic.newGameRequests;
    // With nothing loaded or loading, as at the start of the run, there is nothing to unload
    // first.
    if (!traffic.loadingGame && !Scenes().IsLoaded(GameSceneName) && !Scenes().IsLoaded(RoundSceneName))
        return LoadNewGame();

    traffic.unloadingRound = true;
    Scenes().Unload(RoundSceneName);
    Scenes().Unload(GameSceneName, UnlessOvertaken(LoadNewGame));
}

void GameController::CreateNewRound(bool loadingInBackup)
{
    const RoundController* round = RoundController::Instance();
    if (!round || Traffic().unloadingRound)
        return;
    // Asked while the old round still exists, since its scene is about to go.
    if (!loadingInBackup)
        Live().StartingPlayerIndex = round->GetNextPlayerIndex(Live().StartingPlayerIndex);

    Traffic().unloadingRound = true;
    Scenes().Unload(RoundSceneName, UnlessOvertaken(LoadNewRound));
}

void GameController::LoadNewGame()
{
    Traffic().unloadingRound = false;
    // An overtaken round load never reaches the callback that clears this flag, so it is cleared
    // here.
    Traffic().loadingRound = false;
    Traffic().loadingGame = true;
    Scenes().Load(GameSceneName, SceneMode::Additive, UnlessOvertaken([] {
                      Traffic().loadingGame = false;
                      Presentation::TopHud().Show();
                      Live().OnGameLoaded.RaiseGuarded();
                      // A listener of the event above may itself have asked for a new game. The
                      // old scenes are then being unloaded, and that request will load the round.
                      if (!Traffic().unloadingRound)
                          LoadNewRound();
                  }));
}

void GameController::LoadNewRound()
{
    Traffic().unloadingRound = false;
    Traffic().loadingRound = true;
    Scenes().Load(RoundSceneName, SceneMode::Additive, UnlessOvertaken([] {
                      Traffic().loadingRound = false;
                      Live().OnRoundLoaded.RaiseGuarded();
                  }));
}

bool GameController::IsLoadingRound()
{
    return Traffic().loadingRound;
}

bool GameController::IsUnloadingRound()
{
    return Traffic().unloadingRound;
}

bool GameController::HasTurnFinishedForAllPlayers(int currentPlayer)
{
    // Only the seat is compared, so this holds when the turn comes back to the starter and also at
    // the round's very first turn.
    return currentPlayer == Live().StartingPlayerIndex;
}

} // namespace Canasta
