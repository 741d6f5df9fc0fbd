#pragma once

#include "engine/time/DateTime.h"
#include "game/SceneSingleton.h"
#include "game/presentation/Screens.h"

namespace Canasta
{

/// Counts rounds and games, and skips their round boards, while a test type is set. The app sets none.
class TestRunner final : public SceneSingleton<TestRunner>, public ITestRunner
{
public:
    enum class TestType
    {
        NoTest,
        Sequence,
        Random
    };

    TestRunner() { DontDestroyOnSceneLoad = true; }

    /// The batch mode itself is not part of the game.
    static bool IsRunning() { return false; }
    static bool IsRunningSequence() { return false; }

    /// False once enough games are played, after the final report.
    bool TryToLogTest(const PerTeam<TeamScore>& scores, const ScorePair& gameScores, bool forceTestToEnd) override;

    TestType test = TestType::NoTest;
    int numberOfGames = 1;
    Difficulty difficulty_US = Difficulty::Hard;
    Difficulty difficulty_THEM = Difficulty::Hard;
    /// The standing so far.
    std::string debug;

protected:
    void OnAwake() override;

private:
    /// Points, summed over rounds.
    struct Statistics
    {
        PerTeam<float> GoingOut{}, NaturalCanastas{}, MixedCanastas{}, CardsMelded{}, CardsOnHand{}, RedThrees{},
            RoundTotal{}, GameTotal{};

        void Add(const PerTeam<TeamScore>& scores, const ScorePair& gameScores);
    };

    float Victories(GameStatus outcome) const { return _gameVictories.at(static_cast<std::size_t>(outcome)); }
    float Rate(GameStatus outcome) const { return Victories(outcome) * 100 / static_cast<float>(_gamesPerformed); }
    float Performance(GameStatus of, GameStatus against) const
    {
        return 100 - Victories(against) * 100 / Victories(of);
    }
    void ShowStanding();
    void WriteFinalReport() const;

    int _roundsPerformed = 0;
    /// Those of the games that were played to their end.
    int _roundsConfirmed = 0;
    int _gamesPerformed = 0;
    std::array<float, 3> _gameVictories{};
    Statistics _confirmed;
    Statistics _withGameInProgress;
    Engine::DateTime _startTime;
};

} // namespace Canasta
