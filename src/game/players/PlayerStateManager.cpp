/*
 * Moves a seat through the stages of its turn and raises an event for each. The stage is one value
 * shared by every seat, while the events, the first-turn flag and the callback belong to one
 * manager. BeginTurn must supply the callback, since EndTurn hands the game on through it.
 */
#include "game/players/PlayerStateManager.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/Runtime.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{
namespace
{

struct SharedTurnState
{
    TurnState value = TurnState::FirstTurnPreDraw;
};

void Enter(TurnState state, const Engine::Event<>& event)
{
    // Written before the event, because a handler may read it or enter a further state, which a
    // later write would undo.
    Engine::PerRun<SharedTurnState>().value = state;
    event.Raise();
}

} // namespace

TurnState PlayerStateManager::CurrentGameState()
{
    return Engine::PerRun<SharedTurnState>().value;
}

void PlayerStateManager::BeginTurn(Engine::Action callbackOnTurnEnd)
{
    _callbackOnTurnEnd = std::move(callbackOnTurnEnd);
}

void PlayerStateManager::SetState(TurnState newState)
{
    switch (newState)
    {
    case TurnState::FirstTurnPreDraw: return OnEnterStateFirstTurnPreDraw();
    case TurnState::Draw: return OnEnterStateDraw();
    case TurnState::BeforeDiscard: return OnEnterStateBeforeDiscard();
    case TurnState::AfterDiscard: return OnEnterStateAfterDiscard();
    }
}

void PlayerStateManager::AdvanceState()
{
    // Stepping by one relies on the enumerators being in the order of the turn.
    if (CurrentGameState() != TurnState::AfterDiscard)
        return SetState(static_cast<TurnState>(static_cast<int>(CurrentGameState()) + 1));
    Tessel::Debug::Log("CANNOT ADVANCE STATE FURTHER");
    EndTurn();
}

void PlayerStateManager::EndTurn()
{
    _isFirstTurn = false;
    // A copy is run, since the callback may lead to BeginTurn and replace the member while it is
    // still running.
    Engine::InvokeIfSet(Engine::Action(_callbackOnTurnEnd));
}

void PlayerStateManager::OnEnterStateFirstTurnPreDraw()
{
    Enter(TurnState::FirstTurnPreDraw, OnEnterStatePreDrawEvent);
    OnEnterStateDraw();
}

// clang-format off
void PlayerStateManager::OnEnterStateDraw()          { Enter(TurnState::Draw, OnEnterStateDrawEvent); }
void PlayerStateManager::OnEnterStateBeforeDiscard() { Enter(TurnState::BeforeDiscard, OnEnterStateBeforeDiscardEvent); }
void PlayerStateManager::OnEnterStateAfterDiscard()  { Enter(TurnState::AfterDiscard, OnEnterStateOnAfterDiscardEvent); }
// clang-format on

void AIStateManager::BeginTurn(Engine::Action callbackOnTurnEnd)
{
    PlayerStateManager::BeginTurn(std::move(callbackOnTurnEnd));
    EnterFirstStateOfTurn();
}

void HumanStateManager::BeginTurn(Engine::Action callbackOnTurnEnd)
{
    PlayerStateManager::BeginTurn(std::move(callbackOnTurnEnd));
    // The flag is used up here, so the human's next turn enters its first state as usual.
    if (GamePersistence::IsPersistenceHumanLoading())
        GamePersistence::SetPersistenceHumanLoading(false);
    else
        EnterFirstStateOfTurn();
}

} // namespace Canasta
