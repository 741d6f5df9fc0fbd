/*
 * Subscribes to the game events of the current run and turns each into a JSON line. Deals and
 * turns pass through WithPosition, which reads the table from the live controllers at that moment,
 * while rounds and games are described from the RoundResult that comes with the event.
 */
#include "selfplay/Transcript.h"

#include "engine/text/Json.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/round/CardsController.h"
#include "game/round/DealerController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"

namespace Canasta
{
namespace
{

using Engine::Json;

// Fixes the order for every pair in the transcript: Us first, Them second.
Json BothSides(const auto& describe)
{
    return Json::array({describe(TeamId::Us), describe(TeamId::Them)});
}

Json Hands()
{
    Json hands = Json::array();
    for (const Seat seat : AllSeats)
    {
        // A seat without a player gives an empty string, so that the position in the array still
        // tells the seat.
        const PlayerController* player = RoundController::Live().GetPlayer(seat);
        hands.push_back(player ? GetCardsCode(player->CardsInHand) : "");
    }
    return hands;
}

Json MeldsOf(TeamId team)
{
    // Starting from an object lets a side without melds print as {}. Ranks are the keys, so a
    // second meld of the same rank would replace the first.
    Json melds = Json::object();
    for (const Meld& meld : RoundController::Live().GetTeam(team).MeldsOnTable)
        if (meld.HasCards())
            melds[Engine::EnumName(meld.GetRank())] = GetCardsCode(meld.Cards);
    return melds;
}

Json RedThreesOf(TeamId team)
{
    return GetCardsCode(RoundController::Live().GetTeam(team).RedThrees.Cards);
}

// Takes the event by value and adds to that copy. It has to run inside the event's handler,
// because later play changes what the controllers report.
Json WithPosition(Json event)
{
    event["hands"] = Hands();
    event["melds"] = BothSides(MeldsOf);
    event["redThrees"] = BothSides(RedThreesOf);
    event["discards"] = GetCardsCode(CardsController::GetDiscardPileController().GetDiscardPileCards());
    event["stock"] = CardsController::GetStockCardCount();
    return event;
}

Json Deal()
{
    // The current player index counts within GetPlayers() and need not equal the seat number, so
    // the seat is taken from the player found there.
    const PlayerController* starter =
        RoundController::GetPlayers().at(static_cast<std::size_t>(RoundController::Live().GetCurrentPlayerIndex()));
    return WithPosition({{"event", "deal"},
                         {"seed", DealerController::Live().GetSeed().value()},
                         {"starter", static_cast<int>(starter->seat)},
                         {"scores", BothSides(GameScoreController::GetTeamScore)}});
}

Json Turn(Seat seat)
{
    return WithPosition({{"event", "turn"}, {"seat", static_cast<int>(seat)}});
}

Json Round(const RoundResult& round)
{
    return {{"event", "round"},
            {"outOfCards", round.OutOfCards},
            {"scores", BothSides([&](TeamId team) { return Engine::ToJson(round.RoundScores[team]); })}};
}

// The totals come from the result of the round that ended the game.
Json Game(const RoundResult& lastRound)
{
    return {{"event", "game"}, {"scores", BothSides([&](TeamId team) { return lastRound.GameScores[team]; })}};
}

} // namespace

// Call it while the run is current and before the first game, or earlier events are missed. Each
// handler keeps its own copy of writeLine, so whatever that refers to must last as long as the
// subscriptions.
void WriteTranscript(std::function<void(const std::string&)> writeLine)
{
    const auto write = [writeLine = std::move(writeLine)](const Json& event) { writeLine(Engine::PrintJson(event)); };
    const Engine::Runtime& run = Engine::Runtime::Current();
    GameEvents& events = GameEvents::Current();

    events.OnPlayBegins.Subscribe(run, [write] { write(Deal()); });
    events.OnTurnPlayed.Subscribe(run, [write](Seat seat) { write(Turn(seat)); });
    // The round's line comes before the game's, which is written only once the status is no longer
    // ongoing.
    events.OnRoundScored.Subscribe(run, [write](const RoundResult& round) {
        write(Round(round));
        if (round.Status != GameStatus::ongoing)
            write(Game(round));
    });
}

} // namespace Canasta
