/*
 * Plays whole games between computer players without a screen and counts the results. RunSelfPlay
 * sets up a runtime with a virtual clock and files in memory, seats the players, then steps frame
 * by frame until enough games are done. Scored rounds come back through an event, which updates
 * the result and so also moves on the seed of the next round.
 */
#include "selfplay/SelfPlay.h"

#include "engine/core/Logger.h"
#include "engine/io/MemoryFileSystem.h"
#include "engine/time/Clock.h"
#include "game/ai/AIController.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameSetup.h"
#include "game/presentation/Presentation.h"
#include "game/save/StoredKeys.h"

namespace Canasta
{
namespace
{

constexpr Engine::Duration FrameLength{1.0 / 60};
// A turn takes a frame or two, and no round has more than a few hundred turns.
constexpr int MostFramesInARound = 10'000;

// Stands in for the person at the popups and answers a question at once, inside the call, so the
// game never waits for input.
class FixedAnswer final : public Engine::Object, public IPopups
{
public:
    explicit FixedAnswer(bool answer) : _answer(answer) { Presentation::Connect<IPopups>(*this); }

    bool DisplayMessageOk(MessageOK, int, int) override { return false; }
    void DisplayMessageYesOrNo(MessageYesNo, Answer action) override { action(_answer); }

private:
    bool _answer;
};

// Past the largest seed it wraps around.
int SeedOfRound(const SelfPlayOptions& options, int round)
{
    // Added as unsigned because an overflow of signed numbers is undefined.
    return static_cast<int>(static_cast<unsigned>(options.seed) + static_cast<unsigned>(round));
}

void SeatComputers(const SelfPlayOptions& options, const SelfPlayResult& soFar)
{
    // NextSeed reads the live result by reference, so options and result must outlive the games.
    GameSetup::Current() = {
        .CreatePlayer = [](Engine::SceneObject & object, Seat seat) -> auto& {return object.Add<AIController>(seat);
}
, .NextSeed = [&] { return SeedOfRound(options, soFar.rounds); }, .FixedLevels = options.levels, .SavesPositions = false
}; // namespace
GamePersistence::SaveNumberOfPlayers(options.players);
} // namespace Canasta

void Count(const RoundResult& round, SelfPlayResult& result)
{
    // Counts every scored round, also one after which the game goes on, so rounds can exceed the
    // number of games.
    ++result.rounds;
    switch (round.Status)
    {
    case GameStatus::teamUS: ++result.wins[TeamId::Us]; break;
    case GameStatus::teamThem: ++result.wins[TeamId::Them]; break;
    case GameStatus::draw: ++result.draws; break;
    case GameStatus::ongoing: break;
    }
}

} // namespace

SelfPlayResult RunSelfPlay(const SelfPlayOptions& options, const Engine::Action& watch)
{
    SelfPlayResult result;
    std::optional<std::string> failure;
    int framesInRound = 0;

    const auto clock = std::make_shared<Engine::VirtualClock>();
    Engine::Runtime runtime({.clock = clock,
                             .files = std::make_shared<Engine::MemoryFileSystem>(),
                             .seed = static_cast<std::uint32_t>(options.seed)});
    Engine::Log().SetEnabled(false);
    Engine::Log().OnUncaughtException.Subscribe(runtime, [&](const std::string& what) { failure = what; });
    GameEvents::Current().OnRoundScored.Subscribe(runtime, [&](const RoundResult& round) {
        Count(round, result);
        framesInRound = 0;
    });

    const FixedAnswer human(options.answer);
    SeatComputers(options, result);
    DefineScenesWithoutScreen(Engine::Scenes());
    Engine::InvokeIfSet(watch);
    runtime.Launch();
    GameController::CreateNewGame(false, false);

    while (result.Games() < options.games)
    {
        // Time moves only here, so games run as fast as the machine allows.
        clock->Advance(FrameLength);
        runtime.Step();
        if (++framesInRound > MostFramesInARound)
            failure = "it does not end";
        // Failures noted in the callback are thrown here, outside it. With seed 100 and three
        // rounds scored, the message names 103, the seed to replay.
        if (failure)
            throw std::runtime_error(
                fmt::format("The round of seed {} failed: {}", SeedOfRound(options, result.rounds), *failure));
    }
    return result;
}

} // namespace Canasta
