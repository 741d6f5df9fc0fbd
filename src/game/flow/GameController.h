#pragma once

#include "game/GameTypes.h"
#include "game/SceneSingleton.h"

namespace Canasta
{

/// What lasts for a whole game, and the loading of its scenes. As it wakes it resumes the saved game or begins a new
/// one.
class GameController final : public SceneSingleton<GameController>
{
public:
    /// Loads both scenes anew. Unless `forced`, it is ignored while a scene is being unloaded.
    static void CreateNewGame(bool forced, bool keepPersistence);
    /// Loads the round's scene anew and, unless `loadingInBackup`, passes the first turn on by one seat.
    static void CreateNewRound(bool loadingInBackup);
    static void LoadNewGame();
    static void LoadNewRound();
    static bool IsLoadingRound();
    /// The round on the table is on its way out, and must no longer be saved or scored.
    static bool IsUnloadingRound();

    static bool HasTurnFinishedForAllPlayers(int currentPlayer);
    int GetPlayerCount() const { return isFourPlayerMode ? 4 : 2; }
    void InvokeOnEndOfModalDeal() const { OnEndModalDeal.RaiseGuarded(); }

    Engine::Event<> OnGameLoaded;
    Engine::Event<> OnRoundLoaded;
    Engine::Event<> OnEndModalDeal;

    /// The rivals' level. The tutorial keeps Hard, which leaves nothing to chance.
    Difficulty gameDifficulty = Difficulty::Hard;
    /// Who had, or will have, the first turn of this round, also when the round is resumed at another seat.
    int StartingPlayerIndex = 0;
    bool isFourPlayerMode = true;

protected:
    void OnAwake() override;

private:
    void ResumeGame();
    void BeginFreshGame();
};

} // namespace Canasta
