/*
 * Passes the milestones of a game on to two receivers: the framework's event manager, by way of
 * Emit, and the analytics, called directly. Some milestones go to just one of them. No state is
 * kept, so the callers answer for order and for reporting each milestone once.
 */
#include "game/flow/GameReports.h"

#include "Tessel/Modules/Analytics/Analytics.h"
#include "Tessel/diagnostics/Debug.h"
#include "Tessel/events/EventManager.h"

namespace Canasta::GameReports
{
namespace
{

namespace Analytics = Tessel::Analytics;
using Tessel::EventManager;
using Tessel::GameEvent;

// Catches what derives from std::exception, so that the analytics calls after an emit are still
// made.
void Emit(void (EventManager::*emit)())
{
    try
    {
        (EventManager::Instance().*emit)();
    }
    catch (const std::exception& exception)
    {
        Tessel::Debug::LogException(exception);
    }
}

} // namespace

void GameStarted(int score)
{
    Analytics::Game(GameEvent::Start, score);
}

void FirstRoundStarted()
{
    Emit(&EventManager::EmitGameRoundStarted);
    Analytics::Round(GameEvent::Start, 0);
}

void RoundFinished()
{
    Emit(&EventManager::EmitGameRoundFinished);
}

void RoundScored(bool won, int score)
{
    Analytics::Round(GameEvent::Finish, score);
    Analytics::Round(won ? GameEvent::Win : GameEvent::Lose, score);
}

void GameEnded(bool won, int score)
{
    Emit(&EventManager::EmitGameEnded);
    Analytics::Game(GameEvent::Finish, score);
    Analytics::Game(won ? GameEvent::Win : GameEvent::Lose, score);
}

void PlayerMayBeInterrupted()
{
    Emit(&EventManager::EmitOnCanDistractUser);
}

} // namespace Canasta::GameReports
