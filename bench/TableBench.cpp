#include "engine/qt/DeviceWindow.h"
#include "game/round/RoundController.h"
#include "support/app/TableRun.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace
{

using namespace Canasta;
using Milliseconds = std::chrono::duration<double, std::milli>;

double Percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// The game's own work, without the drawing, in every frame from the one after the round has been set up until the dealt
// cards lie still. The frame that makes the table and its 108 cards is reported by itself.
void FramesOfTheDeal(benchmark::State& state)
{
    std::vector<double> frames;
    std::vector<double> setUps;
    for (auto _ : state)
    {
        Testing::TableRun run(Testing::Phone);
        run.Seed = static_cast<std::uint32_t>(setUps.size() + 1);
        run.LaunchWithoutTutorial();
        for (bool dealing = false; !run.IsWaitingForHuman();)
        {
            const auto start = std::chrono::steady_clock::now();
            run.Step();
            const double spent = Milliseconds(std::chrono::steady_clock::now() - start).count();
            if (dealing)
                frames.push_back(spent);
            else if ((dealing = RoundController::Instance() && !RoundController::GetPlayers().empty()))
                setUps.push_back(spent);
        }
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["set_up_ms"] = Percentile(setUps, 0.5);
}
BENCHMARK(FramesOfTheDeal)->Iterations(100)->Unit(benchmark::kMillisecond);

// The game's work and the drawing in every frame of the human's draw, on a table that has just been laid out: the card
// turns over on its way, so the pictures of its turn are made as it turns.
void FramesOfADraw(benchmark::State& state)
{
    std::vector<double> frames;
    for (auto _ : state)
    {
        Testing::TableRun run(Testing::Phone);
        run.WithWindow = true;
        if (!run.Resume({.hands{"7H|7S|KD", "4D", "4S", "6D"}}))
            return state.SkipWithError("The round did not resume.");
        Engine::DeviceWindow& window = *Engine::DeviceWindow::Current();
        window.grabWindow();
        run.Touch(*CardsController::Live().GetTopStockCard(false));
        for (int frame = 0; frame < 40; ++frame)
        {
            const auto start = std::chrono::steady_clock::now();
            run.Step();
            window.grabWindow();
            frames.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
}
BENCHMARK(FramesOfADraw)->Iterations(20)->Unit(benchmark::kMillisecond);

// The human has drawn and is thinking, so nothing moves.
void FramesDrawnAtRest(benchmark::State& state)
{
    Testing::TableRun run(Testing::Tablet);
    run.WithWindow = true;
    if (!run.Resume({.hands{"7H|7S|KD", "4D", "4S", "6D"}, .hasDrawn = true}))
        return state.SkipWithError("The round did not resume.");

    Engine::DeviceWindow& window = *Engine::DeviceWindow::Current();
    int drawn = 0;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::afterRendering, &listener, [&] { ++drawn; });
    const auto show = [&](std::chrono::milliseconds time) {
        drawn = 0;
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;)
        {
            run.Step();
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        return drawn;
    };

    window.show();
    state.counters["drawn_on_opening"] = show(std::chrono::seconds(1));
    for (auto _ : state)
        state.counters["drawn_at_rest"] = show(std::chrono::seconds(2));
}
BENCHMARK(FramesDrawnAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
