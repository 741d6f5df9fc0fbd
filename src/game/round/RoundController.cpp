/*
 * Carries a round from seating the players to its last turn. Once the players are seated the
 * dealer runs as a routine and calls back into StartGame, and from there each turn's end starts
 * the next until the round is marked as over. The order of play is the order of _players, and
 * _currentPlayerIndex points into it. The static methods reach the live round, so most of them
 * need one to exist.
 */
#include "game/round/RoundController.h"

#include "game/debug/LogAI.h"
#include "game/flow/GameController.h"
#include "game/flow/GameReports.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/round/DealerController.h"
#include "game/round/RoundScoreController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{

Difficulty RoundController::GetDifficultyOf(TeamId team)
{
    // Levels fixed by the setup win over both the partner's default and the game's difficulty.
    if (const auto& fixed = GameSetup::Current().FixedLevels)
        return (*fixed)[team];
    return team == TeamId::Us ? Difficulty::Hard : GameController::Live().gameDifficulty;
}

void RoundController::OnAwake()
{
    GamePersistence::SetPersistenceHumanLoading(false);
    if (!GamePersistence::IsLoadingPreviousGame(false))
        GameReports::FirstRoundStarted();
    LogAI::RoundHasStarted();
}

void RoundController::Start()
{
    _table.AwakeAtCommand();
    // While the round is still loading, the start waits for the controller's signal.
    if (GameController::IsLoadingRound())
        GameController::Live().OnRoundLoaded.Subscribe(*this, &RoundController::StartRound);
    else
        StartRound();
}

void RoundController::StartRound()
{
    // The players must be seated first, because dealing walks through GetPlayers.
    SeatPlayers();
    DealerController& dealer = DealerController::Live();
    Engine::StartRoutine(dealer, dealer.Deal([this] { StartGame(); }));
}

void RoundController::SeatPlayers()
{
    // Each start builds both teams anew, so melds and locks from an earlier start are gone.
    for (const TeamId id : BothTeams)
        _teams[id].emplace(id, _table.GetMeldArea(id));

    _players.clear();
    for (PlayerController* player : _seats)
    {
        const bool atTheSide = player->seat == Seat::Left || player->seat == Seat::Right;
        if (atTheSide && !GameController::Live().isFourPlayerMode)
        {
            player->GetObject().SetActive(false);
            continue;
        }
        // Sides alternate with the number already seated. Of four, the first and third share a
        // side, and so do the second and fourth. In a game of two the side seats are skipped
        // before they count, so the two players still land on opposite sides.
        const TeamId side = BothTeams[_players.size() % BothTeams.size()];
        player->SitDown(GetTeam(side), _table.GetHand(player->seat), GetDifficultyOf(side));
        _players.push_back(player);
    }
}

void RoundController::RefreshDifficultiesForRivals()
{
    Live().StartRound();
}

void RoundController::StartGame()
{
    if (_roundIsOver)
        return;
    _currentPlayerIndex = DealerController::Live().IsLoadingAPreviousGame()
                              ? GamePersistence::GetData().startingPlayer
                              : GameController::Live().StartingPlayerIndex;
    GameEvents::Current().OnPlayBegins.RaiseGuarded();
    StartCurrentPlayerTurn();
}

void RoundController::StartCurrentPlayerTurn()
{
    // BeginTurn takes the callback and the turn may last many frames. Play moves on only when it
    // is called.
    _players.at(static_cast<std::size_t>(_currentPlayerIndex))->StateManager->BeginTurn([this] {
        OnCurrentPlayerTurnEnds();
    });
}

void RoundController::OnCurrentPlayerTurnEnds()
{
    GameEvents::Current().OnTurnPlayed.RaiseGuarded(CurrentPlayer().seat);
    _currentPlayerIndex = GetNextPlayerIndex(_currentPlayerIndex);
    // The index has moved on even if the round is over, but no further turn begins.
    if (!_roundIsOver)
        StartCurrentPlayerTurn();
}

int RoundController::GetNextPlayerIndex(int index) const
{
    // Wraps at the end of the table: with four players, index 3 is followed by 0.
    const int next = (index + 1) % GameController::Live().GetPlayerCount();
    if (GameController::HasTurnFinishedForAllPlayers(next))
        LogAI::TrickHasFinished();
    return next;
}

void RoundController::SetRoundOver(bool outOfCards)
{
    Live()._ranOutOfCards = outOfCards;
    Live()._roundIsOver = true;
}

bool RoundController::PlayerCheckIfRoundIsOver(const Team& team)
{
    if (!IsRoundOver())
        return false;
    // This may be asked again after the round has ended. The test lets the last turn be reported
    // and the score made only once, while the answer stays true.
    if (RoundScoreController& scoring = RoundScoreController::Live(); !scoring.IsScored())
    {
        GameEvents::Current().OnTurnPlayed.RaiseGuarded(CurrentPlayer().seat);
        scoring.FinishRoundAndDisplayScore(team.id, Live()._ranOutOfCards);
    }
    return true;
}

bool RoundController::IsFirstRound()
{
    return GameScoreController::GetCurrentScores() == ScorePair{};
}

PlayerController& RoundController::CurrentPlayer()
{
    PlayerController* player = Live().CurrentPlayerPlaying;
    if (!player)
        Engine::ThrowAbsentObject();
    return *player;
}

bool RoundController::IsCurrentPlayerHuman()
{
    // Unlike CurrentPlayer, this answers false when there is no round or no turn yet, so it can be
    // asked at any time.
    const RoundController* round = Instance();
    return round && round->CurrentPlayerPlaying && round->CurrentPlayerPlaying->IsHuman();
}

PlayerController* RoundController::GetPlayerAfter(Seat seat, int places) const
{
    const auto found = std::ranges::find(_players, seat, &PlayerController::seat);
    if (found == _players.end())
        return nullptr;
    // Counts onwards in the order of play and wraps. From index 3 of four players, 2 places on is
    // 5 % 4 = 1.
    return _players[static_cast<std::size_t>(found - _players.begin() + places) % _players.size()];
}

PlayerController* RoundController::GetPlayer(Seat seat) const
{
    return GetPlayerAfter(seat, 0);
}

PlayerController* RoundController::GetPartner(Seat seat) const
{
    // With all seats taken the partner sits two places on. In a game of two that would lead back
    // to the player, hence null.
    return _players.size() == AllSeats.size() ? GetPlayerAfter(seat, 2) : nullptr;
}

PlayerController* RoundController::GetImmediateRivalPlayer(Seat seat) const
{
    return GetPlayerAfter(seat, 1);
}

PerRank<Meld>* RoundController::GetPlayerMeldsOnTable(Seat mySeat)
{
    const PlayerController* player = GetPlayer(mySeat);
    // Melds belong to the team, so both partners get the same table.
    return player ? &GetTeam(player->team->id).MeldsOnTable : nullptr;
}

PerRank<Meld>* RoundController::GetRivalMeldsOnTable(Seat mySeat)
{
    const PlayerController* player = GetPlayer(mySeat);
    return player ? &GetRivalTeam(player->team->id).MeldsOnTable : nullptr;
}

} // namespace Canasta
