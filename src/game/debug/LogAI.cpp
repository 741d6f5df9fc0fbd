/*
 * Collects the computer players' explanations as plain lines, grouped into tricks and rounds, and
 * renders them as rich text on request. Log adds to the current trick, finishing a trick moves it
 * to the round's list, and starting a round moves that list to the previous round. Beside the text
 * it keeps the current and the previous deal with the human's moves, for playing a round again.
 * All of this lives in one shared DecisionLog, so the results depend on the round and trick calls
 * coming in order.
 */
#include "game/debug/LogAI.h"

#include "Tessel/Utilities/ColorUtilities.h"
#include "game/debug/Loggy.h"
#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/save/StoredKeys.h"

#include <ranges>
#include <regex>

namespace Canasta::LogAI
{
namespace
{

constexpr std::string_view TrickSeparator = "\n \n";

struct Line
{
    LogTypeAI type;
    Seat seat;
    std::string text;
};

// Lines are only coloured and joined when somebody reads them, which in most games nobody does.
struct Trick
{
    /// 0 before the first round.
    int number = 0;
    std::vector<Line> lines;
};

struct DecisionLog
{
    // The seat of the latest line that was not General. Log falls back on it when a line comes
    // without a seat.
    Seat lastSeat = Seat::Bottom;
    int rounds = 0;
    Trick currentTrick;
    // A copy of the newest finished trick, which outlives the start of a new round, when
    // previousTricks is emptied.
    Trick previousTrick;
    /// Oldest first.
    std::vector<Trick> previousTricks;
    std::vector<Trick> previousRound;
    MemorizedDeck currentDeck;
    MemorizedDeck previousDeck;
    Engine::Event<> onNewGamePromptRequested;
};

DecisionLog& State()
{
    return Engine::PerRun<DecisionLog>();
}

std::string SeatName(Seat seat)
{
    // A value that is not a described enumerator gives an empty name.
    return boost::describe::enum_to_string(seat, "");
}

std::string Coloured(const std::string& text, LogTypeAI type)
{
    using namespace Tessel::ColorUtilities;
    switch (type)
    {
    case LogTypeAI::General:
    case LogTypeAI::GameStrategy: return ToGray(text);
    case LogTypeAI::TurnStrategy: return ToGreen(text);
    case LogTypeAI::ShouldBuyDiscard: return ToBlue(text);
    case LogTypeAI::Canasta: return ToRed(text);
    case LogTypeAI::PlayTable: return ToCyan(text);
    case LogTypeAI::PlayMeld: return ToYellow(text);
    case LogTypeAI::Discard: return ToWhite(text);
    }
    return text;
}

std::string TextOf(const Trick& trick)
{
    // Trick 0 gathers what is logged before the first round, and gets no heading.
    std::string text = trick.number > 0 ? fmt::format("<b>Trick: {}</b>\n", trick.number) : "";
    for (const Line& line : trick.lines)
    {
        if (line.type != LogTypeAI::General)
            text += fmt::format("<b>{}</b> | ", SeatName(line.seat));
        text += Coloured(line.text, line.type) + '\n';
    }
    return text;
}

std::string TextOf(const std::vector<Trick>& tricks)
{
    std::string text;
    // The tricks are stored oldest first, so walking them backwards puts the newest on top.
    for (const Trick& trick : tricks | std::views::reverse)
        text.append(TextOf(trick)).append(TrickSeparator);
    return text;
}

int TrickNumber()
{
    // Counts trick 0 as the first. If it is finished before a round has begun, the next trick is
    // therefore number 2.
    return std::max(State().currentTrick.number, 1);
}

} // namespace

void Log(std::string_view text, LogTypeAI type, std::optional<Seat> seat, std::string_view context)
{
    DecisionLog& log = State();
    std::string line(text);
    if (type != LogTypeAI::General)
    {
        // A seat passed with a General line is ignored, so such a line does not change whose turn
        // the next seatless line is credited to.
        log.lastSeat = seat.value_or(log.lastSeat);
        if (!context.empty())
            line = fmt::format("[{}] {}", context, text);
        // The check spares building the console text when nobody listens. The line is stored below
        // in either case.
        if (Loggy::IsListening())
            Loggy::Log(SeatName(log.lastSeat) + " | " + line, LoggyType::AI);
    }
    log.currentTrick.lines.push_back({type, log.lastSeat, std::move(line)});
}

void GameHasStarted()
{
    State().rounds = 0;
}

void RoundHasStarted()
{
    DecisionLog& log = State();
    // Only finished tricks are handed over. The round's last trick must have gone through
    // TrickHasFinished before this, because the current trick is replaced on the next line.
    log.previousRound = std::exchange(log.previousTricks, {});
    log.currentTrick = {.number = 1};
    ++log.rounds;
}

void TrickHasFinished()
{
    DecisionLog& log = State();
    // The copy has to come before the exchange, which moves the lines out of currentTrick. The new
    // number is worked out before the exchange too, so finishing trick 3 opens trick 4.
    log.previousTrick = log.currentTrick;
    log.previousTricks.push_back(std::exchange(log.currentTrick, {.number = TrickNumber() + 1}));
}

int GetRounds()
{
    return State().rounds;
}

std::string GetRoundAndTurn()
{
    return fmt::format(" R: {} T: {}", GetRounds(), TrickNumber());
}

void MemorizeDeck(int seed)
{
    const GameController& game = GameController::Live();
    // The old deal must be kept before the next statement overwrites it. Its moves go along with
    // it.
    State().previousDeck = State().currentDeck;
    // The moves start from the stored string, and MemorizePlayerMove appends to whatever was
    // loaded here.
    State().currentDeck = {.seed = seed,
                           .GameScore_US = GameScoreController::GetTeamScore(TeamId::Us),
                           .GameScore_Them = GameScoreController::GetTeamScore(TeamId::Them),
                           .startingPlayer = game.StartingPlayerIndex,
                           .difficulty = game.gameDifficulty,
                           .playerMoveString = GamePersistence::LoadPlayerMoves()};
}

void MemorizePlayerMove(const std::string& move, bool discard)
{
    std::string& moves = State().currentDeck.playerMoveString;
    moves += fmt::format("{}{} | ", discard ? "D:" : "", move);
    // The whole string is saved after each move, not just the new part.
    GamePersistence::SavePlayerMoves(moves);
}

const MemorizedDeck& GetMemorizedDeck(bool current)
{
    return current ? State().currentDeck : State().previousDeck;
}

const std::string& GetMemorizedPlayerMoves()
{
    return State().currentDeck.playerMoveString;
}

std::string GetLogsFromCurrentRound(bool getPreviousTricks)
{
    return TextOf(State().currentTrick).append(TrickSeparator) +
           (getPreviousTricks ? TextOf(State().previousTricks) : "");
}

std::string GetPreviousRound()
{
    return TextOf(State().previousRound);
}

std::string GetLogsFromPreviousTrick()
{
    // Right after a trick has finished the current one is still empty, so the copy of the finished
    // one is shown instead.
    return TextOf(State().currentTrick.lines.empty() ? State().previousTrick : State().currentTrick);
}

std::string RemoveRichTextTags(const std::string& text)
{
    // Covers the tags that TextOf and Coloured put in: "<b>Trick: 2</b>" becomes "Trick: 2".
    return std::regex_replace(text, std::regex("</?b>|</color>|<color=#[0-9A-Fa-f]+>"), "");
}

void InvertCardFace()
{
    bool& faceUp = Configs::Preferences().showCardsFaceUp;
    faceUp = !faceUp;
    OnNewGamePromptRequested().Raise();
}

Engine::Event<>& OnNewGamePromptRequested()
{
    return State().onNewGamePromptRequested;
}

} // namespace Canasta::LogAI
