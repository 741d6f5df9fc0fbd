#pragma once

#include "game/SceneSingleton.h"
#include "game/flow/Scores.h"

namespace Canasta
{

/// The two game scores and what follows from them: the opening minimums, and whether somebody has won.
class GameScoreController final : public SceneSingleton<GameScoreController>
{
public:
    static int GetTeamScore(TeamId team) { return Live()._gameScores[team]; }
    static ScorePair GetCurrentScores() { return Live()._gameScores; }
    static const ScorePair& IncrementAndGetUpdatedGameScores(const ScorePair& teamScores);
    static void ForceGameScores(int score_US, int score_them);

    static GameStatus DefineGameStatus();
    static GameStatus GetGameStatus() { return DefineGameStatus(); }
    static int GetTeamMinimumPlayValue(TeamId team);

    /// Reports the decided game, counts it, lets the rivals' level adapt and erases the saved game.
    void ConcludeGame();
    /// Keeps the stored rounds for the game's board, which opens after they are erased.
    void StorePastRoundScores();

    /// Where the round's board leads: to the next round, or to the game's board.
    static void ContinueAfterRound(const RoundResult& round);
    static void FinishGameAndDisplayScore(int lastRoundVictor, const PerTeam<TeamScore>& lastRoundScores);

private:
    void TryShowInterstitialBeforeEndGame(int lastRoundVictor, const PerTeam<TeamScore>& lastRoundScores);
    void ShowEndGamePanel(int lastRoundVictor, const PerTeam<TeamScore>& lastRoundScores) const;

    ScorePair _gameScores{};
    std::vector<ScorePair> _storedPastScores;
};

} // namespace Canasta
