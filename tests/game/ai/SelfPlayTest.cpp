/*
 * Plays whole games between computers and checks the position after every turn, then runs the
 * simulation through its command and checks the text it prints. RunSelfPlay calls back once to let
 * the Referee attach itself, and from then on events drive it: a question sets its flag, and the
 * end of the turn reads and clears it.
 */
#include "selfplay/SelfPlay.h"

#include "engine/core/Logger.h"
#include "engine/text/Json.h"
#include "game/debug/Loggy.h"
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "selfplay/SelfPlayCommand.h"
#include "support/game/Validator.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

using namespace Canasta;
using enum Difficulty;
using testing::HasSubstr;

// Answers the partner's question, and judges the position after every turn.
class Referee final : public IPopups
{
public:
    explicit Referee(bool answer) : _answer(answer) {}

    // Has to run inside the callback given to RunSelfPlay, because it attaches to whatever runtime
    // and events are current at that moment.
    void Watch()
    {
        const Engine::Runtime& run = Engine::Runtime::Current();
        Presentation::Connect<IPopups>(*this, run);
        GameEvents::Current().OnTurnPlayed.Subscribe(run, [this](Seat seat) { JudgeTurn(seat); });

        // Errors alone, since tracing every step would take most of the time.
        Loggy::Instance().skipEverything = true;
        Engine::Log().SetEnabled(true);
        Engine::Log().OnMessage.Subscribe(run, [](const Engine::LogEntry& entry) {
            EXPECT_THAT(entry.text, Not(AnyOf(HasSubstr("IMPEDING A DISCARD"), HasSubstr("TOP DISCARD NULL"))));
        });
    }

    bool DisplayMessageOk(MessageOK, int, int) override
    {
        ADD_FAILURE() << "A computer was shown a rule";
        return false;
    }

    void DisplayMessageYesOrNo(MessageYesNo, Answer action) override
    {
        // The flag is set before the action runs, so that JudgeTurn finds it even if the action
        // itself ends the turn.
        EXPECT_FALSE(std::exchange(_asked, true)) << "Asked twice in a turn";
        EXPECT_EQ(RoundController::CurrentPlayer().seat, Seat::Top);
        action(_answer);
    }

private:
    void JudgeTurn(Seat seat)
    {
        EXPECT_THAT(Testing::FaultsOfPosition(), testing::IsEmpty());
        // The exchange stands first so that the flag is cleared after a Yes too. Behind the && it
        // would be skipped, and the next question would look like a second one in the same turn.
        const bool toldToStay = std::exchange(_asked, false) && !_answer;
        EXPECT_FALSE(toldToStay && RoundController::Live().GetPlayer(seat)->CardsInHand.empty()) << "Out after a No";
    }

    bool _answer;
    bool _asked = false;
};

class SelfPlay : public testing::TestWithParam<std::tuple<int, Difficulty, bool>>
{
};

TEST_P(SelfPlay, KeepsTheRulesToTheEndOfEveryGame)
{
    const auto [players, us, answer] = GetParam();
    for (const Difficulty them : {Easy, Medium, Hard})
    {
        Referee referee(answer);
        // The seed depends on the opposing level alone, so each set of parameters meets the same
        // three seeds.
        const SelfPlayOptions options{
            .seed = 1000 * static_cast<int>(them), .games = 2, .players = players, .levels = {{us, them}}};
        EXPECT_EQ(RunSelfPlay(options, [&] { referee.Watch(); }).Games(), options.games);
    }
}

INSTANTIATE_TEST_SUITE_P(Four, SelfPlay,
                         testing::Combine(testing::Values(4), testing::Values(Easy, Medium, Hard), testing::Bool()));
// A game of two has no partner to ask, so one answer is enough: 3 cases of 3 opposing levels and 2
// games make 18 games, against 36 for four players.
INSTANTIATE_TEST_SUITE_P(Two, SelfPlay,
                         testing::Combine(testing::Values(2), testing::Values(Easy, Medium, Hard),
                                          testing::Values(true)));

struct Command
{
    explicit Command(const std::string& line)
        : status(RunSelfPlayCommand(Engine::Split("canasta-selfplay " + line, ' '), out, errors))
    {
    }

    // Both streams must stay declared before status: members are initialised in this order, and
    // the command writes to them while status is being computed.
    std::ostringstream out;
    std::ostringstream errors;
    int status;
};

TEST(SelfPlayCommand, TranscriptCountsSeedsAcrossGamesAndRepeats)
{
    const std::string options = "--seed 42 --games 2 --players 2 --them Easy --transcript";
    const std::string transcript = Command(options).out.str();
    EXPECT_EQ(transcript, Command(options).out.str());

    std::string events;
    int seed = 42;
    for (const std::string& line : Engine::Split(Engine::Trim(transcript), '\n'))
    {
        const Engine::Json event = Engine::ParseJson(line);
        // Worked out before this line's letter is appended, so it tells whether the previous line
        // closed a game.
        const bool newGame = events.empty() || events.back() == 'g';
        events += event.at("event").get<std::string>().front();
        if (events.back() == 'd')
        {
            EXPECT_EQ(event.at("seed"), seed++);
            EXPECT_EQ(event.at("hands").at(1), "");
        }
        if (newGame)
        {
            EXPECT_THAT(line, HasSubstr(R"("starter":0,"scores":[0,0])"));
        }
    }
    // A round is one d, at least one t and one r, and g closes the game, so "dttrdtrg" is a game
    // of two rounds.
    EXPECT_THAT(events, testing::MatchesRegex("((dt+r)+g){2}"));
}

TEST(SelfPlayCommand, ABadOptionGetsOneLineAndStatusTwo)
{
    for (const char* line : {"--games 1", "--seed x --games 1", "--seed 1 --games 0", "--seed 1 --games 1 --players 3",
                             "--seed 1 --games 1 --us hard", "--seed 1 --games 1 --fast", "--seed 1 --games 1 now"})
    {
        const Command command(line);
        EXPECT_EQ(command.status, 2) << line;
        EXPECT_THAT(command.errors.str(), testing::MatchesRegex("canasta-selfplay: [^\n]+\n"));
        EXPECT_EQ(command.out.str(), "");
    }
}

} // namespace
