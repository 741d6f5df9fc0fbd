/*
 * Tallies the rounds and games of a test and turns them into a live standing and a closing report
 * in the log. TryToLogTest takes one round's scores at a time and adds them to running sums; when
 * that round decides a game, the sums are copied to a confirmed set. The report's averages read
 * the confirmed set alone, so the rounds of an unfinished game do not bend them.
 */
#include "game/debug/TestRunner.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/debug/Loggy.h"
#include "game/flow/GameScoreController.h"
#include "game/presentation/Presentation.h"

#include <fmt/chrono.h>

namespace Canasta
{

using enum GameStatus;
using Tessel::Debug::Log;

void TestRunner::OnAwake()
{
    Presentation::Connect<ITestRunner>(*this);
    // The report's elapsed time counts from here, not from the first round.
    _startTime = Engine::UtcNow();
}

void TestRunner::Statistics::Add(const PerTeam<TeamScore>& scores, const ScorePair& gameScores)
{
    for (const TeamId team : BothTeams)
    {
        const auto add = [team](PerTeam<float>& sum, int points) { sum[team] += static_cast<float>(points); };
        add(GoingOut, scores[team].GoingOut);
        add(NaturalCanastas, scores[team].NaturalCanastas);
        add(MixedCanastas, scores[team].MixedCanastas);
        add(CardsMelded, scores[team].CardsMelded);
        add(CardsOnHand, scores[team].CardsOnHand);
        add(RedThrees, scores[team].RedThrees);
        add(RoundTotal, scores[team].Total);
        add(GameTotal, gameScores[team]);
    }
}

bool TestRunner::TryToLogTest(const PerTeam<TeamScore>& scores, const ScorePair& gameScores, bool)
{
    if (test == TestType::NoTest)
        return false;

    ++_roundsPerformed;
    // Added before the status is read, so that the round that decides a game is part of the
    // confirmed sums. The status comes from the live game scores, which must already include this
    // round.
    _withGameInProgress.Add(scores, gameScores);
    if (const GameStatus status = GameScoreController::GetGameStatus(); status != ongoing)
    {
        ++_gameVictories.at(static_cast<std::size_t>(status));
        ++_gamesPerformed;
        _roundsConfirmed = _roundsPerformed;
        _confirmed = _withGameInProgress;
    }
    ShowStanding();

    if (_gamesPerformed < numberOfGames)
        return true;
    // The counters are not reset, so a further call would count on and write the report again.
    WriteFinalReport();
    return false;
}

// Nothing in the game counts a failure, so F stays 0.
void TestRunner::ShowStanding()
{
    // With 6 wins against 4 in 10 games, the rates are 60 and 40, the performances 100 - 400 / 6 =
    // 33.33 and 100 - 600 / 4 = -50, and the ratios 1.50 and 0.67. The divisions are in floats, so
    // a zero divisor gives infinity or NaN and does not stop the game.
    debug = fmt::format("R: {}\nG: {}\nF: 0\n \nWr1: {:.2f}\nWr2: {:.2f}\nDrw: {:.2f}\n \n"
                        "Pe1: {:.2f}  ( {:.2f} )\nPe2: {:.2f}  ( {:.2f} )",
                        _roundsPerformed, _gamesPerformed, Rate(teamUS), Rate(teamThem), Rate(draw),
                        Performance(teamUS, teamThem), Rate(teamUS) / Rate(teamThem), Performance(teamThem, teamUS),
                        Rate(teamThem) / Rate(teamUS));
}

void TestRunner::WriteFinalReport() const
{
    using namespace std::chrono;
    const auto line = [](std::string_view name, const PerTeam<float>& sums, int divisor) {
        const float us = sums[TeamId::Us] / static_cast<float>(divisor);
        const float them = sums[TeamId::Them] / static_cast<float>(divisor);
        Log(fmt::format("{:<18}{:>10.2f}{:>10.2f}{:>10.2f}", name, us, them, us + them));
    };
    // Local time is passed off as seconds since the epoch because gmtime adds no zone offset and
    // so prints the local clock unchanged.
    const std::time_t localNow = floor<seconds>(Engine::LocalNow()).time_since_epoch().count();
    const hh_mm_ss elapsed(floor<seconds>(Engine::UtcNow() - _startTime));

    Log("");
    Log(fmt::format("[{:%m/%d/%y %H:%M:%S}] {} vs {} | Games: {} Rounds: {} | {}h {}m {}s", fmt::gmtime(localNow),
                    difficulty_US, difficulty_THEM, _gamesPerformed, _roundsConfirmed, elapsed.hours().count(),
                    elapsed.minutes().count(), elapsed.seconds().count()));
    line(fmt::format("Victories ({} drawn)", Victories(draw)), {{Victories(teamUS), Victories(teamThem)}}, 1);
    // Dividing points by what one event is worth gives a count: 700 points for going out are 7
    // times. Lines divided by the confirmed rounds are averages per round instead.
    line("Going out", _confirmed.GoingOut, GOING_OUT_SCORE);
    line("Points", _confirmed.RoundTotal, _roundsConfirmed);
    line("Cards melded", _confirmed.CardsMelded, _roundsConfirmed);
    line("Cards on hand", _confirmed.CardsOnHand, _roundsConfirmed);
    line("Natural canastas", _confirmed.NaturalCanastas, CANASTA_SCORE_NATURAL);
    line("Mixed canastas", _confirmed.MixedCanastas, CANASTA_SCORE_MIXED);
    line("Red threes", _confirmed.RedThrees, RED_THREE_SCORE);
    line("Game total", _confirmed.GameTotal, _gamesPerformed);
    Log(std::string(48, '-'));
    Log(fmt::format("Win rates: {:.2f} {:.2f} Draws: {:.2f}", Rate(teamUS), Rate(teamThem), Rate(draw)));
    Log(fmt::format("Performance: {:.2f} {:.2f}", Performance(teamUS, teamThem), Performance(teamThem, teamUS)));
    Log(fmt::format("Ratio: {:.4f} {:.4f}", Rate(teamUS) / Rate(teamThem), Rate(teamThem) / Rate(teamUS)));
}

} // namespace Canasta
