// The running text in which the computer players explain their decisions, by round and by trick. A trick is one turn of
// every player. It lasts for the run, in every build. Its count of rounds starts again with each run, so the round's
// board takes its number from the game's stored rounds instead.
#pragma once

#include "engine/core/Event.h"
#include "game/GameTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Canasta
{

enum class LogTypeAI
{
    /// Belongs to no seat, and does not go to the console.
    General,
    GameStrategy,
    TurnStrategy,
    ShouldBuyDiscard,
    Canasta,
    PlayTable,
    PlayMeld,
    Discard
};

/// What a tester needs to play a round again.
struct MemorizedDeck
{
    int seed = 0;
    int GameScore_US = 0;
    int GameScore_Them = 0;
    int startingPlayer = 0;
    Difficulty difficulty = Difficulty::Easy;
    /// "KH | D:QC | "
    std::string playerMoveString;
};

namespace LogAI
{

/// Without a seat, the line belongs to that of the line before.
void Log(std::string_view text, LogTypeAI type, std::optional<Seat> seat, std::string_view context = {});

void GameHasStarted();
void RoundHasStarted();
void TrickHasFinished();
/// The rounds begun since the game's scene was loaded.
int GetRounds();
/// " R: 2 T: 7"
std::string GetRoundAndTurn();

void MemorizeDeck(int seed);
void MemorizePlayerMove(const std::string& move, bool discard);
const MemorizedDeck& GetMemorizedDeck(bool current);
const std::string& GetMemorizedPlayerMoves();

/// Newest trick first.
std::string GetLogsFromCurrentRound(bool getPreviousTricks);
std::string GetPreviousRound();
/// The latest trick that has any lines.
std::string GetLogsFromPreviousTrick();
std::string RemoveRichTextTags(const std::string& text);

/// Flips whether every hand is shown face up. That takes a new game, so it asks for the prompt that offers one.
void InvertCardFace();
Engine::Event<>& OnNewGamePromptRequested();

} // namespace LogAI
} // namespace Canasta
