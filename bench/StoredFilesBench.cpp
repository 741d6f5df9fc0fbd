#include "Tessel/Modules/Advertisement/revenue/SerialDic.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Json.h"
#include "game/save/Data.h"
#include "support/TestRun.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Engine::Json;
using Engine::OutOfBounds;

// The shapes that cost most to read, each as long as a stored file may be. Whatever a file holds, reading it takes time
// in proportion to its length.
enum class Shape
{
    ManyKeys,
    OneKeyAgainAndAgain,
    ManyNumbersOutOfRange,
    DeepNesting,
    OneLongNumber,
    ManyRecords
};

constexpr const char* ShapeNames[] = {"ManyKeys",    "OneKeyAgainAndAgain", "ManyNumbersOutOfRange",
                                      "DeepNesting", "OneLongNumber",       "ManyRecords"};

// As many elements as the length leaves room for, between the opening and the closing.
std::string Filled(std::size_t length, const std::string& opening,
                   const std::function<std::string(std::size_t)>& element, const std::string& closing)
{
    std::string text = opening;
    for (std::size_t index = 0;; ++index)
    {
        std::string next = (index == 0 ? "" : ",") + element(index);
        if (text.size() + next.size() + closing.size() > length)
            break;
        text += next;
    }
    return text + closing;
}

std::string FileOf(Shape shape, std::size_t length = Engine::StoredFileLimit)
{
    const auto members = [length](const std::function<std::string(std::size_t)>& member) {
        return Filled(length, "{", member, "}");
    };
    const std::size_t half = length / 2 - 32;
    switch (shape)
    {
    case Shape::ManyKeys:
        return members([](std::size_t index) { return fmt::format(R"("key{:07}":{})", index, index % 1000); });
    case Shape::OneKeyAgainAndAgain:
        return members([](std::size_t index) { return fmt::format(R"("key":{})", index % 1000); });
    case Shape::ManyNumbersOutOfRange:
        return members([](std::size_t index) { return fmt::format(R"("key{:07}":1e999)", index); });
    case Shape::DeepNesting:
        return R"({"a":1,"deep":)" + std::string(half, '[') + std::string(half, ']') + R"(,"b":"text"})";
    case Shape::OneLongNumber: return R"({"a":1,"long":)" + std::string(2 * half, '9') + R"(,"b":"text"})";
    case Shape::ManyRecords:
        return Filled(
            length, R"({"wasSaved":true,"undoMoves":[)",
            [](std::size_t) { return std::string(R"({"cards":"7H|7S","discardCards":"","rank":7})"); }, "]}");
    }
    return {};
}

void Report(benchmark::State& state, const std::string& file)
{
    state.SetLabel(ShapeNames[state.range(0)]);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// At a quarter of the bound and at the bound, to show that the time grows as the length does.
void ParseJsonAtTheBound(benchmark::State& state)
{
    const std::string file =
        FileOf(static_cast<Shape>(state.range(0)), Engine::StoredFileLimit / static_cast<std::size_t>(state.range(2)));
    for (auto _ : state)
        try
        {
            benchmark::DoNotOptimize(Engine::ParseJson(file, static_cast<OutOfBounds>(state.range(1))));
        }
        catch (const Engine::JsonError&)
        {
            // A number out of range, or nesting too deep, is damage unless it is to be mended.
        }
    Report(state, file);
}
BENCHMARK(ParseJsonAtTheBound)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {0, 1}, {4, 1}})
    ->ArgNames({"shape", "mends", "part"})
    ->Unit(benchmark::kMillisecond);

// What the start waits for: the launch, in which the store reads the file and drops what it cannot hold. Writing it
// again once it has changed is reported by itself.
void PreferencesAtTheBound(benchmark::State& state)
{
    const std::string file = FileOf(static_cast<Shape>(state.range(0)));
    std::vector<double> saves;
    for (auto _ : state)
    {
        state.PauseTiming();
        Testing::TestRun run;
        run.Disk->Write("/data/preferences.json", file);
        state.ResumeTiming();
        run.Launch();
        Engine::Prefs();
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        Engine::Prefs().SetInt("changed", 1);
        Engine::Prefs().Save();
        saves.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        run.Kill();
        state.ResumeTiming();
    }
    state.counters["save_ms"] = *std::ranges::max_element(saves);
    Report(state, file);
}
BENCHMARK(PreferencesAtTheBound)->DenseRange(0, 5, 1)->ArgName("shape")->Unit(benchmark::kMillisecond);

void SavedGameAtTheBound(benchmark::State& state)
{
    const std::string file = FileOf(static_cast<Shape>(state.range(0)));
    for (auto _ : state)
        try
        {
            benchmark::DoNotOptimize(Canasta::Data::FromText(file));
        }
        catch (const std::exception&)
        {
            // It is no saved game; what counts is that it takes no longer to tell.
        }
    Report(state, file);
}
BENCHMARK(SavedGameAtTheBound)->DenseRange(0, 5, 1)->ArgName("shape")->Unit(benchmark::kMillisecond);

// The ads statistics' older file: two lists, as long as a stored file may be, of counts by kind of ad.
void AdCountersAtTheBound(benchmark::State& state)
{
    const std::size_t count = Engine::StoredFileLimit / 20;
    Json keys = Json::array(), values = Json::array();
    for (std::size_t index = 0; index < count; ++index)
    {
        keys.push_back(index);
        values.push_back(1);
    }
    const std::string file = Engine::PrintJson(Json{{"keys", keys}, {"values", values}});
    for (auto _ : state)
        benchmark::DoNotOptimize(Engine::FromJsonText<Tessel::SerialDic<int, int>>(file));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(AdCountersAtTheBound)->Unit(benchmark::kMillisecond);

} // namespace
