/*
 * Keeps both sides' game scores, derives the game's status and the opening minimums from them, and
 * leads on from a finished round. A round's points must be added before the status is asked for,
 * since it is worked out afresh from the scores each time. A decided game passes through an
 * interstitial to the final board, which also shows the past rounds copied earlier.
 */
#include "game/flow/GameScoreController.h"

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameReports.h"
#include "game/presentation/Presentation.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{

const ScorePair& GameScoreController::IncrementAndGetUpdatedGameScores(const ScorePair& teamScores)
{
    ScorePair& scores = Live()._gameScores;
    for (const TeamId team : BothTeams)
        scores[team] += teamScores[team];
    return scores;
}

void GameScoreController::ForceGameScores(int score_US, int score_them)
{
    Live()._gameScores = {score_US, score_them};
}

GameStatus GameScoreController::DefineGameStatus()
{
    const int us = GetTeamScore(TeamId::Us);
    const int them = GetTeamScore(TeamId::Them);
    // With 5000 to win, 4990 to 4800 goes on, 5200 to 5100 is won by the higher side, and 5100
    // each is a draw.
    if (std::max(us, them) < Configs::Rules().pointsToWin)
        return GameStatus::ongoing;
    if (us == them)
        return GameStatus::draw;
    return us > them ? GameStatus::teamUS : GameStatus::teamThem;
}

int GameScoreController::GetTeamMinimumPlayValue(TeamId team)
{
    const Rules& rules = Configs::Rules();
    const int score = GetTeamScore(team);
    // With the default rules, -5 needs 15 points, 0 to 1499 needs 50, 1500 to 2999 needs 90, and
    // 3000 or more needs 120. A score equal to a limit already belongs to the higher step.
    if (score < 0)
        return rules.negativeMinimalMeldingPoints;
    if (score < rules.firstLimitToIncreaseMinimalMeldingPoints)
        return rules.firstMinimalMeldingPoints;
    if (score < rules.secondLimitToIncreaseMinimalMeldingPoints)
        return rules.secondMinimalMeldingPoints;
    return rules.thirdMinimalMeldingPoints;
}

void GameScoreController::ConcludeGame()
{
    // A draw counts as not won, both in the report and in the saved result.
    const bool won = GetGameStatus() == GameStatus::teamUS;
    GameReports::GameEnded(won, _gameScores[TeamId::Us]);
    // Must precede SaveGameResult, after which the stored rounds can no longer be loaded for the
    // board.
    StorePastRoundScores();
    GamePersistence::SaveGameResult(won);
}

void GameScoreController::StorePastRoundScores()
{
    _storedPastScores = GamePersistence::LoadPastRoundScores();
}

void GameScoreController::ContinueAfterRound(const RoundResult& round)
{
    if (GetGameStatus() == GameStatus::ongoing)
        GameController::CreateNewRound(false);
    else
        FinishGameAndDisplayScore(round.Victor, round.RoundScores);
}

void GameScoreController::FinishGameAndDisplayScore(int lastRoundVictor, const PerTeam<TeamScore>& lastRoundScores)
{
    Live().TryShowInterstitialBeforeEndGame(lastRoundVictor, lastRoundScores);
}

void GameScoreController::TryShowInterstitialBeforeEndGame(int lastRoundVictor,
                                                           const PerTeam<TeamScore>& lastRoundScores)
{
    // The callback may run after this call has returned, so it holds copies of the round's scores,
    // and a handle that tests false if the controller is gone by then. In that case no board
    // opens.
    Presentation::Interstitials().Show(Tessel::InterstitialShowEvent::EndGameBeforeResults,
                                       [=, self = Engine::Handle(this)] {
                                           if (self)
                                               self->ShowEndGamePanel(lastRoundVictor, lastRoundScores);
                                       });
}

void GameScoreController::ShowEndGamePanel(int lastRoundVictor, const PerTeam<TeamScore>& lastRoundScores) const
{
    Presentation::GameScoreBoard().EnablePanel({lastRoundVictor, lastRoundScores, _gameScores, _storedPastScores});
}

} // namespace Canasta
