// The small types that the whole game shares. Their numbers are written into saved games and must not change.
#pragma once

#include <boost/describe/enum.hpp>

#include <array>
#include <cstddef>

namespace Canasta
{

// clang-format off
enum class Rank { Joker, Ace, King, Queen, Jack, Ten, Nine, Eight, Seven, Six, Five, Four, Three, Two };
BOOST_DESCRIBE_ENUM(Rank, Joker, Ace, King, Queen, Jack, Ten, Nine, Eight, Seven, Six, Five, Four, Three, Two)

enum class Suit { Diamonds, Hearts, Spades, Clubs, Joker };
BOOST_DESCRIBE_ENUM(Suit, Diamonds, Hearts, Spades, Clubs, Joker)

/// In the order of play. Bottom is the human.
enum class Seat { Bottom, Left, Top, Right };
BOOST_DESCRIBE_ENUM(Seat, Bottom, Left, Top, Right)

enum class TeamId { Us, Them };
BOOST_DESCRIBE_ENUM(TeamId, Us, Them)

enum class Difficulty { Easy, Medium, Hard };
BOOST_DESCRIBE_ENUM(Difficulty, Easy, Medium, Hard)

enum class TurnState { FirstTurnPreDraw, Draw, BeforeDiscard, AfterDiscard };
BOOST_DESCRIBE_ENUM(TurnState, FirstTurnPreDraw, Draw, BeforeDiscard, AfterDiscard)

enum class GameStatus { teamUS, teamThem, draw, ongoing };
BOOST_DESCRIBE_ENUM(GameStatus, teamUS, teamThem, draw, ongoing)

/// A computer player's view of the game score, and of the round.
enum class GamePhase { Normal, StronglyLeading, StronglyBehind, AboutToWin, AboutToLose, DeathMatch };
BOOST_DESCRIBE_ENUM(GamePhase, Normal, StronglyLeading, StronglyBehind, AboutToWin, AboutToLose, DeathMatch)

enum class RoundPhase { Starting, Early, Mid_OwnLead, Mid_RivalLead, Late, GoingOut };
BOOST_DESCRIBE_ENUM(RoundPhase, Starting, Early, Mid_OwnLead, Mid_RivalLead, Late, GoingOut)

inline constexpr std::size_t RankCount = 14;
inline constexpr std::array<Rank, RankCount> AllRanks{
    Rank::Joker, Rank::Ace, Rank::King, Rank::Queen, Rank::Jack, Rank::Ten, Rank::Nine,
    Rank::Eight, Rank::Seven, Rank::Six, Rank::Five, Rank::Four, Rank::Three, Rank::Two};
inline constexpr std::array AllSeats{Seat::Bottom, Seat::Left, Seat::Top, Seat::Right};
inline constexpr std::array BothTeams{TeamId::Us, TeamId::Them};
// clang-format on

/// One T for each value of an enumeration, in the order of the values.
template <class Key, class T, std::size_t Size>
struct EnumArray : std::array<T, Size>
{
    constexpr T& operator[](Key key) { return this->at(static_cast<std::size_t>(key)); }
    constexpr const T& operator[](Key key) const { return this->at(static_cast<std::size_t>(key)); }
};

template <class T>
using PerRank = EnumArray<Rank, T, RankCount>;
template <class T>
using PerSeat = EnumArray<Seat, T, AllSeats.size()>;
template <class T>
using PerTeam = EnumArray<TeamId, T, BothTeams.size()>;

constexpr TeamId RivalOf(TeamId team)
{
    return team == TeamId::Us ? TeamId::Them : TeamId::Us;
}

} // namespace Canasta
