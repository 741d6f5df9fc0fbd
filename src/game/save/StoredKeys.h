// The game's keys in the preference store: plain integers and texts. Only those functions flush that say so.
#pragma once

#include "game/flow/Scores.h"

#include <optional>
#include <string>

namespace Canasta
{

/// Each is stored under its name.
enum class StatisticsItem
{
    Statistics_games,
    Statistics_games_total,
    Statistics_games_wins,
    Statistics_games_losses,
    Statistics_scores,
    Statistics_round_best,
    Statistics_round_worst,
    /// Stored as the sum of all counted rounds.
    Statistics_round_average
};
BOOST_DESCRIBE_ENUM(StatisticsItem, Statistics_games, Statistics_games_total, Statistics_games_wins,
                    Statistics_games_losses, Statistics_scores, Statistics_round_best, Statistics_round_worst,
                    Statistics_round_average)

namespace GamePersistence
{

/// Takes effect with the next game that is not resumed. Ignored in the tutorial.
void SaveNumberOfPlayers(int players);
int LoadChosenNumberOfPlayers();
bool GetShowTutorial();
/// Flushes.
void SaveTutorialFlag(bool show);

/// The human's moves of this round, for the testers' mail. Ignored in the tutorial.
void SavePlayerMoves(const std::string& moves);
std::string LoadPlayerMoves();
void DeletePlayerMoves();

void SaveGameScore(const ScorePair& scores);
ScorePair LoadGameScore();

/// A round is stored in two steps: its totals under the next number, and then the counting of that number.
void SaveUncountedRound(const ScorePair& roundScore);
std::optional<ScorePair> LoadUncountedRound();
void DeleteUncountedRound();
/// With the game scores and the statistics that follow from it.
void CountRound(const ScorePair& roundScore, const ScorePair& gameScores);
std::vector<ScorePair> LoadCountedRounds();
void DeletePastRoundScores();
/// All that belongs to one game: its rounds, its scores and the human's moves.
void DeleteGameKeys();

/// The average is answered as such, truncated.
int LoadStatisticItem(StatisticsItem item);
void SaveStatisticItem(StatisticsItem item, int value);
void SaveRoundScoreStatistics(int newScore);
/// Also counts the game in the total.
void IncrementAndSaveGameStatistics(StatisticsItem item);
/// Flushes.
void DeleteStatisticsData();

/// Medium unless another level is stored.
Difficulty LoadStoredDifficulty();
/// A streak of wins raises the rivals' level by one step, and a streak of losses or draws lowers it.
void SaveDifficultyAtEndGame(bool humanWasVictorious, Difficulty playedAt);

} // namespace GamePersistence
} // namespace Canasta
