// The game's way to whatever shows it. A panel connects itself, for as long as it lives:
//
//     Presentation::Connect<IPopups>(*this);
//
// Where nothing is connected the game goes on by itself: messages are dropped, questions are answered with yes, no ad
// is shown, and each score board leads straight to the next round or game.
#pragma once

#include "engine/Runtime.h"
#include "game/presentation/Screens.h"

namespace Canasta::Presentation
{

template <class Interface>
void Connect(Interface& implementation, const Engine::Object& owner)
{
    Engine::PerRun<Engine::Handle<Interface>>() = Engine::Handle<Interface>(implementation, owner);
}

template <class Interface, std::derived_from<Engine::Object> Implementation>
void Connect(Implementation& implementation)
{
    Connect<Interface>(implementation, implementation);
}

IPopups& Popups();
IRoundScoreBoard& RoundScoreBoard();
IGameScoreBoard& GameScoreBoard();
ITopHud& TopHud();
IUndoButton& UndoButton();
ITutorial& Tutorial();
IInterstitials& Interstitials();
IScenarioSource& Scenario();
ITestRunner& TestRunner();

/// Tells the human which rule a play breaks, and answers false. On a computer's turn it only answers.
bool Refuse(MessageOK rule, int value1 = 0, int value2 = 0);

} // namespace Canasta::Presentation
