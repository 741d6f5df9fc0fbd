// What cards and rounds are worth.
#pragma once

#include "game/GameTypes.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Canasta
{

inline constexpr int CANASTA_SCORE_NATURAL = 500;
inline constexpr int CANASTA_SCORE_MIXED = 300;
inline constexpr int GOING_OUT_SCORE = 100;
inline constexpr int RED_THREE_SCORE = 100;
/// On top of their own value, for all four.
inline constexpr int RED_THREE_SCORE_ALL = 400;
inline constexpr PerRank<int> CardValuesPerRank{{50, 20, 10, 10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 20}};

using ScorePair = PerTeam<int>;

/// One partnership's score for one round.
struct TeamScore
{
    int GoingOut = 0;
    int NaturalCanastas = 0;
    int MixedCanastas = 0;
    int CardsMelded = 0;
    /// Positive. The total subtracts it.
    int CardsOnHand = 0;
    int RedThrees = 0;
    int Total = 0;

    bool operator==(const TeamScore&) const = default;
};
BOOST_DESCRIBE_STRUCT(TeamScore, (),
                      (GoingOut, NaturalCanastas, MixedCanastas, CardsMelded, CardsOnHand, RedThrees, Total))

/// The victor of a round that both partnerships scored the same in. Any other is the number of a TeamId.
inline constexpr int NoVictor = -1;

struct RoundResult
{
    /// The round's number in the game, from 1: the count of the game's stored rounds, this one included, which the
    /// game's board lists too. A resumed game goes on counting.
    int Round = 0;
    int Victor = NoVictor;
    bool OutOfCards = false;
    PerTeam<TeamScore> RoundScores{};
    ScorePair OldGameScores{};
    ScorePair GameScores{};
    GameStatus Status = GameStatus::ongoing;
};

struct GameResult
{
    int LastRoundVictor = NoVictor;
    PerTeam<TeamScore> LastRoundScores{};
    ScorePair GameScores{};
    /// The totals of every round, the first round first.
    std::vector<ScorePair> PastScores;
};

} // namespace Canasta
