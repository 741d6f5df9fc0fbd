// A game in progress survives the app being stopped at any moment. The position is written whole, from the live model,
// after each finished action. The scores of finished rounds are keys of the preference store. What the disk refuses
// waits, and is written once it can be: at the next save, now and then, and when the app pauses, loses the focus or
// quits.
//
// The tutorial plays a record of its own, and writes nothing.
#pragma once

#include "game/save/Data.h"
#include "game/save/StoredKeys.h"

namespace Canasta::GamePersistence
{

/// The record as it was last read or written.
const Data& GetData();

// ---- Finished actions. Each writes the position, unless the round could not go on from it.

/// The deal, with its red threes.
void SetToExpectAMidRunningRound();
/// An action within the human's turn, which goes on in this state.
void SaveHumanStage(TurnState state);
/// A whole turn. The next to draw is the following player or, without `plusOne`, the same one.
void SaveStartingPlayer(bool plusOne);

// ---- These write nothing. The file lists ranks in the order in which they first changed, which they keep track of.

void SaveMeldOnHand(Seat seat, Rank rank);
void SaveMeldOnTable(TeamId team, Rank rank);
void SaveRoundSeed(int seed);
void ForgetCardsOfLastRound();

// ---- Rounds and games

/// Stores zero scores, and drops any rounds that a lost game has left behind.
void SaveFreshGame();
/// Counts a round exactly once, wherever the app is stopped, and marks the record for a new one.
void SavePastRoundScore(const ScorePair& roundScore, const ScorePair& gameScores);
/// At a start, finishes or drops a round that the app was stopped in the middle of counting.
void SettleInterruptedRoundScore();
std::vector<ScorePair> LoadPastRoundScores();
/// Gives up the round without a score.
void SetToExpectABrandNewRound();
/// Counts the decided game, lets the rivals' level adapt, and erases the game.
void SaveGameResult(bool humanWasVictorious);
void DeleteLastGameData();
void DeleteSaveFiles();
/// Also empties the whole preference store.
void DeleteSaveFilesAndData();
/// Switching it off also drops the tutorial's record.
void SaveShowTutorial(bool show);

// ---- Resuming

/// Reads the saved game, or takes the forced text in its place and makes that the saved game.
void TryToLoadData(const std::optional<std::string>& forcedSavedFile = {});
/// Whether there is a game to resume or, with the flag, a round to restore.
bool IsLoadingPreviousGame(bool checkIfShouldLoadNewCardsForANewRound);
/// These three set the game's controllers: the scores and the round's starter, the level, and the number of players.
void LoadGameStage();
void LoadDifficulty();
void LoadNumberOfPlayers();
std::optional<int> LoadRoundSeed();
/// For a record that cannot be restored. Each call falls back further: to the backup, a new round, a new game.
void Backup();

/// The human's turn has been restored to its state, and has not begun yet.
bool IsPersistenceHumanLoading();
void SetPersistenceHumanLoading(bool loading);

} // namespace Canasta::GamePersistence
