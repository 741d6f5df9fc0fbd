/*
 * Turns a command line into a run of self-play games and reports the outcome as text. The
 * arguments are parsed and checked first, and a bad one travels as a BadOption up to
 * RunSelfPlayCommand, which turns every std::exception into a message and an exit status. Valid
 * options go to RunSelfPlay, and the output is either a summary written after the run or
 * transcript lines written while it plays.
 */
#include "selfplay/SelfPlayCommand.h"

#include "engine/text/Text.h"
#include "game/debug/Loggy.h"
#include "selfplay/SelfPlay.h"
#include "selfplay/Transcript.h"

#include <QCommandLineParser>

#include <ostream>

namespace Canasta
{
namespace
{

constexpr std::string_view Usage = R"(Usage: canasta-selfplay --seed S --games N [options]

Seats a computer player everywhere and plays whole games. The k-th round of the run is dealt from seed S + k.

  --players 4|2              how many play (default: 4)
  --us Hard|Medium|Easy      the level of Bottom's side (default: Hard)
  --them Hard|Medium|Easy    the level of the other side (default: Hard)
  --answer yes|no            the reply when Top asks whether it may go out (default: yes)
  --transcript               prints every deal, turn, round and game as a line of JSON, in place of the summary
  --help                     shows this text
)";

// A type of its own lets RunSelfPlayCommand tell a mistake in the arguments, status 2, from a
// failure during play, status 1.
struct BadOption : std::runtime_error
{
    using runtime_error::runtime_error;
};

class Arguments
{
public:
    explicit Arguments(const std::vector<std::string>& arguments)
    {
        // The third string names a value, which makes the parser demand one after each of these
        // options; the two added below are plain flags.
        for (const char* option : {"seed", "games", "players", "us", "them", "answer"})
            _parser.addOption({option, "", "value"});
        _parser.addOption(QCommandLineOption("transcript"));
        _parser.addOption(QCommandLineOption(QStringList{"h", "help"}));

        QStringList list;
        std::ranges::transform(arguments, std::back_inserter(list), QString::fromStdString);
        // parse() reports failure through its result, whereas process() would print the error and
        // end the program itself.
        if (!_parser.parse(list))
            throw BadOption(_parser.errorText().toStdString());
        if (const QStringList strays = _parser.positionalArguments(); !strays.isEmpty())
            throw BadOption(fmt::format("Unexpected argument '{}'.", strays.front().toStdString()));
    }

    bool Has(const char* option) const { return _parser.isSet(option); }

    // The option is required and has no default. The bound is inclusive: with a least of 1, "0" is
    // refused and "1" passes.
    int Number(const char* option, int least) const
    {
        if (!Has(option))
            throw BadOption(fmt::format("--{} is missing.", option));
        const std::optional<int> number = Engine::ParseInteger<int>(Value(option));
        if (!number || *number < least)
            throw BadOption(fmt::format("--{} needs a whole number from {} to {}, not '{}'.", option, least,
                                        std::numeric_limits<int>::max(), Value(option)));
        return *number;
    }

    /// The first choice is the default.
    std::string OneOf(const char* option, const std::vector<std::string>& choices) const
    {
        // Matching is exact, so "hard" is refused where "Hard" is offered.
        const std::string value = Has(option) ? Value(option) : choices.front();
        if (std::ranges::find(choices, value) == choices.end())
            throw BadOption(fmt::format("--{} needs {}, not '{}'.", option, Engine::Join(choices, " or "), value));
        return value;
    }

    Difficulty Level(const char* option) const
    {
        // OneOf has already refused all but these three names, so value() relies only on each
        // being an enumerator of Difficulty.
        return Engine::ParseEnum<Difficulty>(OneOf(option, {"Hard", "Medium", "Easy"})).value();
    }

private:
    std::string Value(const char* option) const { return _parser.value(option).toStdString(); }

    QCommandLineParser _parser;
};

SelfPlayOptions ReadOptions(const Arguments& arguments)
{
    // Braced initializers run in order, so when several options are bad, the seed is complained
    // about first. The call to stoi sees only "4" or "2".
    return {.seed = arguments.Number("seed", std::numeric_limits<int>::min()),
            .games = arguments.Number("games", 1),
            .players = std::stoi(arguments.OneOf("players", {"4", "2"})),
            .levels = {{arguments.Level("us"), arguments.Level("them")}},
            .answer = arguments.OneOf("answer", {"yes", "no"}) == "yes"};
}

void PlayAndSummarize(const SelfPlayOptions& options, std::ostream& out)
{
    // Real time is measured here, since the games themselves run on a virtual clock.
    const auto start = std::chrono::steady_clock::now();
    const SelfPlayResult result = RunSelfPlay(options);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;

    // Draws count in the divisor, so the two percentages may add up to less than 100: 5 wins, 3
    // wins and 2 draws give 50.0% and 30.0%. Number's minimum of one game keeps a finished run
    // from dividing by zero.
    for (const TeamId team : BothTeams)
        out << fmt::format("{} ({}): {} wins ({:.1f}%)\n", team, options.levels[team], result.wins[team],
                           100.0 * result.wins[team] / result.Games());
    out << fmt::format("Draws: {}\nRounds: {}\nRounds a second: {:.0f}\n", result.draws, result.rounds,
                       result.rounds / time.count());
}

} // namespace

int RunSelfPlayCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors)
{
    try
    {
        // Help is looked at before ReadOptions runs, so it works without --seed and --games,
        // though an unknown option beside it still fails here.
        const Arguments given(arguments);
        if (given.Has("help"))
            out << Usage;
        else if (given.Has("transcript"))
            RunSelfPlay(ReadOptions(given), [&] { WriteTranscript([&](const auto& line) { out << line << '\n'; }); });
        else
            PlayAndSummarize(ReadOptions(given), out);
        return 0;
    }
    catch (const BadOption& error)
    {
        // This handler has to stay ahead of the one for std::exception, which would otherwise
        // catch BadOption too and answer 1.
        errors << "canasta-selfplay: " << error.what() << " See --help.\n";
        return 2;
    }
    catch (const std::exception& error)
    {
        errors << "canasta-selfplay: " << error.what() << '\n';
        return 1;
    }
}

} // namespace Canasta
