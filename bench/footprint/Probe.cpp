// The real app in its real window, as a returning player meets it, announcing how far it has come.
// It takes the app's options. With PROBE_DRAW_AFTER_MS set, the human waits that long before drawing, and with
// PROBE_ROUNDS set, it then plays through that many rounds as fast as it can.
#include "Milestones.h"
#include "app/DesktopHost.h"
#include "engine/io/PreferenceStore.h"
#include "engine/qt/DeviceWindow.h"
#include "engine/routines/Tween.h"
#include "game/flow/GameController.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/round/ViewChangesController.h"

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

void Prepare()
{
    for (const char* done : {"consent3_terms", "Tutorial"})
        Prefs().SetInt(done, 1);
    AnnounceAfterNextFrame(*DeviceWindow::Current(), "first-frame");
    StartRoutine(Runtime::Current(), Watch());
}

} // namespace

int main(int argc, char** argv)
{
    return RunOnDesktop(CommandLine::Parse(QStringList(argv, argv + argc)), argv[0], Prepare);
}
