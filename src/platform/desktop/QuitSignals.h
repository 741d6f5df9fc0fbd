#pragma once

#include <QTimer>

#include <string>

namespace Platform
{

/// The status of a quit that the game could not finish in time, which may have left something unwritten.
constexpr int UnfinishedQuitStatus = 3;

/// Before anything is started: a quit signal (TERM, INT, or HUP, where that was not ignored when the game was started,
/// as under nohup) ends the game, also where a start or the loop has stalled and never acts on it. Then the game says
/// so in one line and ends with UnfinishedQuitStatus.
void CatchQuitSignals();

/// The signals by which a write that fails would end the game.
void IgnoreSignalsOfFailedWrites();

/// Once the quit has written all that it could and said what it could not: letting go of the window and the libraries
/// has nothing more to write, so where it stalls, the game ends in silence with the quit's own status.
void QuitHasWritten(int status);

/// Ends the event loop, once it runs, when a quit signal has come.
void QuitOnQuitSignal(QTimer& poll);

/// Where the game cannot go on, and may be stalled for good: unless it has ended in the time that a quit signal leaves
/// it, it ends then with the line that tells this reason, its first, and this status. The first call's is kept.
void EndUnlessEndedSoon(const std::string& reason, int status);

} // namespace Platform
