/*
 * Keeps settings, scores, statistics and the difficulty streak as keys of the preference store.
 * Finished rounds are numbered from 1, and a separate count tells how many belong to the game. A
 * round is first stored one past that count, and joins the game when CountRound raises it, so a
 * restart can tell a round that was stored from one that was counted. SaveTutorialFlag and
 * DeleteStatisticsData flush the store themselves, while the other functions leave that to their
 * callers.
 */
#include "game/save/StoredKeys.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/PreferenceStore.h"
#include "engine/text/Names.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Canasta::GamePersistence
{
namespace
{

using Engine::Prefs;

// Values already stored are found by these exact texts, so a renamed key loses what was kept under
// the old one.
constexpr const char* PlayersKey = "Players";
constexpr const char* DifficultyKey = "Diff";
constexpr const char* StreakKey = "DiffPlayed";
constexpr const char* MovesKey = "HumanMoves";
constexpr const char* TutorialKey = "Tutorial";
// Holds the number of counted rounds, and not the score of a round.
constexpr const char* PastRoundsKey = "0";
constexpr const char* StatisticsRoundsKey = "Stat_RoundSaved";
// Each text is both the key of a team's game total and a part of the keys of its rounds.
constexpr PerTeam<const char*> ScoreKeys{{"US", "THEM"}};

// The third round of Us, for example, is kept under "Round_Score_US_3".
std::string RoundKey(TeamId team, int round)
{
    return std::string("Round_Score_") + ScoreKeys[team] + "_" + std::to_string(round);
}

// Bounded, so that a damaged count cannot keep the loops over it busy for ever.
int CountedRounds()
{
    constexpr int MoreThanAnyGame = 10'000;
    // A stored -5 reads as 0 and 25,000 as 10,000, so callers can add 1 to the result without
    // overflow.
    return std::clamp(Prefs().GetInt(PastRoundsKey), 0, MoreThanAnyGame);
}

// A game ends once a side reaches its target, and no round moves a score by more than some thousands, so a damaged
// total beyond this can neither wrap when a round is added to it nor decide a game. It is a bad value, and reads as
// none. Below it, every total is counted up to and shown exactly, and has room beside the target on the boards.
int LoadScore(const std::string& key)
{
    constexpr int BeyondAnyGame = 1'000'000;
    const int score = Prefs().GetInt(key);
    if (score >= -BeyondAnyGame && score <= BeyondAnyGame)
        return score;
    Tessel::Debug::LogWarning(fmt::format("The stored score \"{}\" is dropped: no game reaches {}", key, score));
    return 0;
}

ScorePair LoadRound(int round)
{
    return {LoadScore(RoundKey(TeamId::Us, round)), LoadScore(RoundKey(TeamId::Them, round))};
}

void DeleteRound(int round)
{
    for (const TeamId team : BothTeams)
        Prefs().DeleteKey(RoundKey(team, round));
}

// A sum of a lifetime's rounds stops at the largest number that it can hold rather than wrap.
void Add(const std::string& key, int amount)
{
    // Widened before adding: 2,147,483,600 plus 100 does not fit an int, and is stored as
    // 2,147,483,647.
    const std::int64_t sum = std::int64_t{Prefs().GetInt(key)} + amount;
    Prefs().SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())));
}

} // namespace

void SaveNumberOfPlayers(int players)
{
    if (!Presentation::Tutorial().IsRunning())
        Prefs().SetInt(PlayersKey, players);
}

int LoadChosenNumberOfPlayers()
{
    // Any number other than 2, a damaged one included, means four players.
    return Prefs().GetInt(PlayersKey) == 2 ? 2 : 4;
}

bool GetShowTutorial()
{
    // The key holds the reverse of the answer: 0 shows the tutorial, and any other number hides
    // it.
    return Prefs().GetInt(TutorialKey) == 0;
}

void SaveTutorialFlag(bool show)
{
    Prefs().SetInt(TutorialKey, show ? 0 : 1);
    Prefs().Save();
}

void SavePlayerMoves(const std::string& moves)
{
    if (!Presentation::Tutorial().IsRunning())
        Prefs().SetString(MovesKey, moves);
}

std::string LoadPlayerMoves()
{
    return Prefs().GetString(MovesKey);
}

void DeletePlayerMoves()
{
    Prefs().DeleteKey(MovesKey);
}

void SaveGameScore(const ScorePair& scores)
{
    for (const TeamId team : BothTeams)
        Prefs().SetInt(ScoreKeys[team], scores[team]);
}

ScorePair LoadGameScore()
{
    return {LoadScore(ScoreKeys[TeamId::Us]), LoadScore(ScoreKeys[TeamId::Them])};
}

// Leaves the count alone. With four counted rounds the scores go to round 5, which
// LoadCountedRounds does not return yet. A second call before CountRound overwrites the same keys.
void SaveUncountedRound(const ScorePair& roundScore)
{
    for (const TeamId team : BothTeams)
        Prefs().SetInt(RoundKey(team, CountedRounds() + 1), roundScore[team]);
}

std::optional<ScorePair> LoadUncountedRound()
{
    const int round = CountedRounds() + 1;
    const auto isStored = [round](TeamId team) { return Prefs().HasKey(RoundKey(team, round)); };
    // A round with the key of only one team counts as not stored.
    return std::ranges::all_of(BothTeams, isStored) ? std::optional(LoadRound(round)) : std::nullopt;
}

void DeleteUncountedRound()
{
    DeleteRound(CountedRounds() + 1);
}

// Expects SaveUncountedRound to have stored the round's scores, as it only raises the count over
// them. It must run once for each round: a second call would count a round that has no scores and
// add to the statistics again.
void CountRound(const ScorePair& roundScore, const ScorePair& gameScores)
{
    Prefs().SetInt(PastRoundsKey, CountedRounds() + 1);
    SaveGameScore(gameScores);
    SaveRoundScoreStatistics(roundScore[TeamId::Us]);
}

std::vector<ScorePair> LoadCountedRounds()
{
    std::vector<ScorePair> rounds;
    for (int round = 1; round <= CountedRounds(); ++round)
        rounds.push_back(LoadRound(round));
    return rounds;
}

void DeletePastRoundScores()
{
    // Starts one past the count, so that an uncounted round goes too. The count is deleted last,
    // because the loop takes its start from it.
    for (int round = CountedRounds() + 1; round >= 1; --round)
        DeleteRound(round);
    Prefs().DeleteKey(PastRoundsKey);
}

void DeleteGameKeys()
{
    DeletePastRoundScores();
    for (const char* key : ScoreKeys)
        Prefs().DeleteKey(key);
    DeletePlayerMoves();
}

int LoadStatisticItem(StatisticsItem item)
{
    const int value = Prefs().GetInt(Engine::EnumName(item));
    // The average is stored as the sum of all round scores and divided only here: 1,000 over three
    // rounds reads as 333.
    if (item != StatisticsItem::Statistics_round_average)
        return value;
    const int rounds = Prefs().GetInt(StatisticsRoundsKey);
    return rounds > 0 ? value / rounds : 0;
}

void SaveStatisticItem(StatisticsItem item, int value)
{
    Prefs().SetInt(Engine::EnumName(item), value);
}

void SaveRoundScoreStatistics(int newScore)
{
    // The new score is the default for a missing key, so the first round sets both the worst and
    // the best. With 0 as the default, a first round of 300 would leave the worst at 0.
    const auto stored = [newScore](StatisticsItem item) { return Prefs().GetInt(Engine::EnumName(item), newScore); };
    using enum StatisticsItem;
    SaveStatisticItem(Statistics_round_worst, std::min(newScore, stored(Statistics_round_worst)));
    SaveStatisticItem(Statistics_round_best, std::max(newScore, stored(Statistics_round_best)));
    Add(Engine::EnumName(Statistics_round_average), newScore);
    Add(StatisticsRoundsKey, 1);
}

// Meant for the item of one result. The total goes up along with it, so passing the total itself
// would count the game twice.
void IncrementAndSaveGameStatistics(StatisticsItem item)
{
    Add(Engine::EnumName(item), 1);
    Add(Engine::EnumName(StatisticsItem::Statistics_games_total), 1);
}

void DeleteStatisticsData()
{
    for (const StatisticsItem item : Engine::EnumValues<StatisticsItem>())
        Prefs().DeleteKey(Engine::EnumName(item));
    // This key is no item of the enum, so the loop misses it. Left behind, it would divide the
    // next sum by too many rounds.
    Prefs().DeleteKey(StatisticsRoundsKey);
    Prefs().Save();
}

Difficulty LoadStoredDifficulty()
{
    return Engine::ParseEnum<Difficulty>(Prefs().GetString(DifficultyKey)).value_or(Difficulty::Medium);
}

void SaveDifficultyAtEndGame(bool humanWasVictorious, Difficulty playedAt)
{
    // A win at Hard or a loss at Easy has no further level to lead to, and leaves the streak as it
    // is.
    if (playedAt == (humanWasVictorious ? Difficulty::Hard : Difficulty::Easy))
        return;

    // Wins count upwards and losses downwards, and either breaks a streak of the other.
    const int direction = humanWasVictorious ? 1 : -1;
    // A stored 2 means two wins. Another win gives 2 + 1 = 3, while a loss gives max(-2, 0) + 1 =
    // 1, which is stored as -1.
    const int length = std::max(Prefs().GetInt(StreakKey) * direction, 0) + 1;
    if (length < Configs::Preferences().difficultyStreakForChange)
        return Prefs().SetInt(StreakKey, length * direction);
    // Moves one level from the one the game was played at, whatever level is stored by now, and
    // the streak then starts afresh.
    Prefs().SetString(DifficultyKey, Engine::EnumName(static_cast<Difficulty>(static_cast<int>(playedAt) + direction)));
    Prefs().SetInt(StreakKey, 0);
}

} // namespace Canasta::GamePersistence
