// The real app in its real window, as a returning player meets it, announcing how far it has come.
// It takes the app's options. With PROBE_DRAW_AFTER_MS set, the human waits that long before drawing, and with
// PROBE_ROUNDS set, it then plays through that many rounds as fast as it can. With PROBE_TUTORIAL set, it meets the
// tutorial instead, as a new player does, taps its opening message away and then waits at the first turn.
#include "Milestones.h"
#include "app/DesktopHost.h"
#include "engine/io/PreferenceStore.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/routines/Tween.h"
#include "game/flow/GameController.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/round/ViewChangesController.h"
#include "screens/messages/MessageOkPopup.h"

namespace
{

using namespace Canasta;
using namespace Engine;

bool IsHumanToPlay()
{
    return RoundController::Instance() && !GameController::IsUnloadingRound() &&
           CardsController::Live().IsHumanToPlay() && !ViewChangesController::Live().IsPlayingChanges();
}

bool IsStill()
{
    return IsHumanToPlay() && !PerRun<Tweener>().IsBusy();
}

Routine DealRounds(int rounds)
{
    Time().Scale = 30;
    Time().TargetFrameRate = 1000;
    for (int round = 0; round < rounds; ++round)
    {
        GameController::CreateNewGame(true, false);
        co_await Until([] { return !IsHumanToPlay(); });
        co_await Until(IsStill);
        co_await RealTime(std::chrono::milliseconds(50));
        Announce("round");
    }
}

Routine Watch()
{
    co_await Until([] { return RoundController::Instance() && !RoundController::GetPlayers().empty(); });
    AnnounceAfterNextFrame(*DeviceWindow::Current(), "table");
    co_await Until(IsHumanToPlay);
    Announce("playable");

    // Until the human has drawn, the borders of the stock and the pile breathe.
    co_await Until(IsStill);
    Announce("must-draw");
    co_await RealTime(std::chrono::milliseconds(qEnvironmentVariableIntValue("PROBE_DRAW_AFTER_MS")));
    CardsController::Live().OnSelectStock();
    co_await RealTime(std::chrono::seconds(3));
    Announce("at-rest");
    co_await DealRounds(qEnvironmentVariableIntValue("PROBE_ROUNDS"));
}

MessageOkPopup* TappableMessage()
{
    for (MessageOkPopup* message : Scenes().FindAll<MessageOkPopup>())
        if (message->IsShowing() && message->IsInteractable())
            return message;
    return nullptr;
}

// At the first turn the arrow bounces over the stock until the human draws.
Routine WatchTutorial()
{
    co_await Until([] { return Presentation::Tutorial().IsAt(TutorialState::opening) && TappableMessage(); });
    TappableMessage()->confirm();
    co_await Until([] { return Presentation::Tutorial().IsAt(TutorialState::first_pickDeck) && IsStill(); });
    Announce("tutorial-turn");
}

void Prepare()
{
    const bool tutorial = qEnvironmentVariableIsSet("PROBE_TUTORIAL");
    Prefs().SetInt("consent3_terms", 1);
    if (!tutorial)
        Prefs().SetInt("Tutorial", 1);
    AnnounceAfterNextFrame(*DeviceWindow::Current(), "first-frame");
    StartRoutine(Runtime::Current(), tutorial ? WatchTutorial() : Watch());
}

} // namespace

int main(int argc, char** argv)
{
    return RunOnDesktop(CommandLine::Parse(argc, argv), argv[0], Prepare);
}
