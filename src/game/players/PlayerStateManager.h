#pragma once

#include "engine/core/Event.h"
#include "game/GameTypes.h"

namespace Canasta
{

/// The stages of one seat's turn: Draw (after FirstTurnPreDraw, the first time), BeforeDiscard, AfterDiscard.
/// It checks no transition, and a handler may enter the next state from inside the present one.
class PlayerStateManager
{
public:
    virtual ~PlayerStateManager() = default;

    /// The state of whichever seat is playing.
    static TurnState CurrentGameState();
    TurnState GetCurrentState() const { return CurrentGameState(); }

    virtual void BeginTurn(Engine::Action callbackOnTurnEnd);
    void SetState(TurnState newState);
    void AdvanceState();
    void EndTurn();

    Engine::Event<> OnEnterStatePreDrawEvent;
    Engine::Event<> OnEnterStateDrawEvent;
    Engine::Event<> OnEnterStateBeforeDiscardEvent;
    Engine::Event<> OnEnterStateOnAfterDiscardEvent;

protected:
    void EnterFirstStateOfTurn() { SetState(_isFirstTurn ? TurnState::FirstTurnPreDraw : TurnState::Draw); }

private:
    void OnEnterStateFirstTurnPreDraw();
    void OnEnterStateDraw();
    void OnEnterStateBeforeDiscard();
    void OnEnterStateAfterDiscard();

    bool _isFirstTurn = true;
    Engine::Action _callbackOnTurnEnd;
};

class AIStateManager final : public PlayerStateManager
{
public:
    void BeginTurn(Engine::Action callbackOnTurnEnd) override;
};

class HumanStateManager final : public PlayerStateManager
{
public:
    /// A restored turn is in its state already.
    void BeginTurn(Engine::Action callbackOnTurnEnd) override;
};

} // namespace Canasta
