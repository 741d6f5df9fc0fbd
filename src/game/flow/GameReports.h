// Tells the framework and its analytics how the game goes. Scores are those of the human's partnership. A listener that
// throws is logged, and never holds the game up.
#pragma once

namespace Canasta::GameReports
{

void GameStarted(int score);
/// Only the first round of a game is reported as it starts.
void FirstRoundStarted();
void RoundFinished();
/// A tie is not won.
void RoundScored(bool won, int score);
void GameEnded(bool won, int score);
/// Gives one queued prompt its chance.
void PlayerMayBeInterrupted();

} // namespace Canasta::GameReports
