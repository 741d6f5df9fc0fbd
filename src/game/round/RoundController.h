#pragma once

#include "game/SceneSingleton.h"
#include "game/cards/Team.h"

#include <optional>

namespace Canasta
{

/// Runs one round: seats the players, has the cards dealt, and passes the turn on until the round is over.
/// Four players sit as partners across the table. Of two, the rival sits at the top.
class RoundController final : public SceneSingleton<RoundController>
{
public:
    RoundController(ITable& table, const PerSeat<PlayerController*>& seats) : _table(table), _seats(seats) {}

    static void SetRoundOver(bool outOfCards);
    static bool IsRoundOver() { return Live()._roundIsOver; }
    /// Has a round that is over scored, with this partnership as the one that went out.
    static bool PlayerCheckIfRoundIsOver(const Team& team);
    /// Whether both game scores are 0.
    static bool IsFirstRound();
    /// The level of a side's computer players: Hard for the human's partner, and the game's for the rivals.
    static Difficulty GetDifficultyOf(TeamId team);
    /// Seats the players again at the game's difficulty, and deals anew.
    static void RefreshDifficultiesForRivals();

    /// In the order of play. Empty until the round starts.
    static const std::vector<PlayerController*>& GetPlayers() { return Live()._players; }
    /// Throws before the first turn.
    static PlayerController& CurrentPlayer();
    static bool IsCurrentPlayerHuman();
    int GetCurrentPlayerIndex() const { return _currentPlayerIndex; }
    /// Also tells the decision log when the turn comes back to the round's starter.
    int GetNextPlayerIndex(int index) const;

    Team& GetTeam(TeamId id) { return _teams[id].value(); }
    Team& GetRivalTeam(TeamId myTeamId) { return GetTeam(RivalOf(myTeamId)); }

    // These answer null for a seat that is empty.
    PlayerController* GetPlayer(Seat seat) const;
    /// Also null in a game of two.
    PlayerController* GetPartner(Seat seat) const;
    /// The rival who plays next, and so may take this seat's discard.
    PlayerController* GetImmediateRivalPlayer(Seat seat) const;
    PerRank<Meld>* GetPlayerMeldsOnTable(Seat mySeat);
    PerRank<Meld>* GetRivalMeldsOnTable(Seat mySeat);

    ITable& GetTable() const { return _table; }

    /// Null before the first turn.
    PlayerController* CurrentPlayerPlaying = nullptr;

protected:
    void OnAwake() override;
    void Start() override;

private:
    void StartRound();
    void SeatPlayers();
    void StartGame();
    void StartCurrentPlayerTurn();
    void OnCurrentPlayerTurnEnds();
    PlayerController* GetPlayerAfter(Seat seat, int places) const;

    ITable& _table;
    PerSeat<PlayerController*> _seats;
    std::vector<PlayerController*> _players;
    PerTeam<std::optional<Team>> _teams;
    int _currentPlayerIndex = 0;
    bool _ranOutOfCards = false;
    bool _roundIsOver = false;
};

} // namespace Canasta
