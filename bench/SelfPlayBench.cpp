/*
 * Measures self-play with a fixed seed: one benchmark reports rounds per second, the other the
 * median and the 99th percentile of single turns. The second hooks a timer into the game's events
 * at each run, and the timer gathers one duration per turn.
 */
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/round/RoundController.h"
#include "selfplay/SelfPlay.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Canasta;
using Clock = std::chrono::steady_clock;

constexpr SelfPlayOptions HardGames{.seed = 1, .games = 100};

void HardSelfPlay(benchmark::State& state)
{
    int rounds = 0;
    for (auto _ : state)
        rounds += RunSelfPlay(HardGames).rounds;
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kIsRate);
}
BENCHMARK(HardSelfPlay)->Unit(benchmark::kMillisecond);

// From the end of the turn before to the discard, which leaves out only the playing of the moves.
class TurnTimer
{
public:
    void Watch()
    {
        const Engine::Runtime& run = Engine::Runtime::Current();
        GameEvents::Current().OnTurnPlayed.Subscribe(run, [this](Seat) { _start = Clock::now(); });
        // The clock restarts when play begins, so the time spent before a round's first turn is
        // not counted in that turn.
        GameEvents::Current().OnPlayBegins.Subscribe(run, [this, &run] {
            for (const PlayerController* player : RoundController::GetPlayers())
                player->StateManager->OnEnterStateOnAfterDiscardEvent.Subscribe(run, [this] { Stop(); });
            _start = Clock::now();
        });
    }

    double Microseconds(int percentile)
    {
        // With 201 turns, percentile 99 gives 200 * 99 / 100 = 198, the 199th shortest turn.
        // Selecting it reorders the turns, so their sequence is lost, but each call selects
        // afresh.
        const auto turn = _turns.begin() + (std::ssize(_turns) - 1) * percentile / 100;
        std::ranges::nth_element(_turns, turn);
        return std::chrono::duration<double, std::micro>(*turn).count();
    }

private:
    void Stop() { _turns.push_back(Clock::now() - _start); }

    Clock::time_point _start;
    std::vector<Clock::duration> _turns;
};

void HardTurn(benchmark::State& state)
{
    // It outlives the loop, so the turns of all iterations are pooled.
    TurnTimer timer;
    for (auto _ : state)
        RunSelfPlay(HardGames, [&] { timer.Watch(); });
    state.counters["median_us"] = timer.Microseconds(50);
    state.counters["p99_us"] = timer.Microseconds(99);
}
BENCHMARK(HardTurn)->Unit(benchmark::kMillisecond);

} // namespace
