#include "game/save/GamePersistence.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/routines/Routine.h"
#include "game/debug/Loggy.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "game/save/Position.h"
#include "game/save/SaveFiles.h"

namespace Canasta::GamePersistence
{
namespace
{

struct SavedGame
{
    SavedGame();

    Data data;
    /// Every round of this game, also those that a full disk has not taken yet.
    std::vector<ScorePair> pastRounds;
    bool persistenceHumanLoading = false;
    int backupStage = 0;
    /// From a save that the disk refused until one that it takes: whether the player has seen the message.
    bool told = false;
    /// While writes wait.
    Engine::RoutineHandle retrying;
};

bool FlushWrites();

SavedGame& State()
{
    return Engine::PerRun<SavedGame>();
}

// The message promises that the game is saved as soon as it can be: so what waits is tried again now and then, and
// whenever the app may be about to stop.
void KeepRetrying()
{
    SavedGame& state = State();
    if (!state.retrying.IsRunning())
        state.retrying = Engine::Every(Engine::Runtime::Current(), Engine::WriteRetryPeriod, [] { FlushWrites(); });
}

OrderedWrites& Writes()
{
    return OrderedWrites::Current();
}

bool InTutorial()
{
    return Presentation::Tutorial().IsRunning();
}

// Quitting now would lose what has been played since, so the player hears of it, once, and again only after a save
// has got through in between. A message that could not be shown, as before the table is up, is shown at the next try;
// when the app quits there is nobody left to tell.
bool NoteOutcome(bool saved)
{
    SavedGame& state = State();
    if (saved)
    {
        state.told = false;
        state.retrying.Stop();
        return true;
    }
    if (!state.told && !Engine::Runtime::Current().IsQuitting())
        state.told = Presentation::Popups().DisplayMessageOk(MessageOK::CannotSave, 0, 0);
    KeepRetrying();
    return false;
}

/// For what the game has just queued.
bool FlushWrites()
{
    return NoteOutcome(Writes().Flush());
}

SavedGame::SavedGame()
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.OnMayStop.Subscribe(runtime, [] {
        // A record that waits is newer than whatever the file held.
        if (!Writes().NewestRecord())
            SaveFiles::WriteAgainIfGone();
        FlushWrites();
    });
}

void QueueRecord(bool erasingSave)
{
    State().data.wasSaved = !erasingSave;
    State().backupStage = 0;
    Writes().ThenWrite(State().data);
}

void QueueNewRoundRecord()
{
    const GameController& game = GameController::Live();
    Data& data = State().data;
    data.ClearAllCardData();
    data.newRound = true;
    data.totalPlayers = game.GetPlayerCount();
    data.startingPlayer = (game.StartingPlayerIndex + 1) % data.totalPlayers;
    data.humanState = static_cast<int>(TurnState::Draw);
    DeletePlayerMoves();
    QueueRecord(false);
}

void ForgetGame()
{
    State().data = {};
    State().pastRounds.clear();
}

// A position that the disk refuses waits for the next attempt, until the next action brings a newer one.
void SavePosition(int nextPlayer, TurnState stage)
{
    if (!GameSetup::Current().SavesPositions || InTutorial() || GameController::IsUnloadingRound() ||
        !CanPlayGoOnFromPosition())
        return;

    Data& data = State().data;
    CapturePosition(data);
    data.wasSaved = true;
    data.newRound = false;
    data.startingPlayer = nextPlayer;
    data.humanState = static_cast<int>(stage);
    State().backupStage = 0;
    Writes().ThenWritePosition(data);
    FlushWrites();
}

// A save that could not be read, though it may be whole, must outlast this run, which ends and writes nothing more.
Data ReadSaveFilesOr(const Data& fallback)
{
    try
    {
        return SaveFiles::Read().value_or(fallback);
    }
    catch (const Engine::TransientFileError& error)
    {
        Engine::AbandonRunOver(error);
        return {};
    }
}

std::optional<Data> ParseForced(const std::string& text)
{
    try
    {
        return Data::FromText(text);
    }
    catch (const std::exception& error)
    {
        Tessel::Debug::LogError(fmt::format("The forced saved game cannot be read: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace

const Data& GetData()
{
    return State().data;
}

void SetToExpectAMidRunningRound()
{
    SavePosition(GameController::Live().StartingPlayerIndex, TurnState::Draw);
}

void SaveHumanStage(TurnState state)
{
    Loggy::Persistence("Saving human State: {}", state);
    SavePosition(0, state);
}

void SaveStartingPlayer(bool plusOne)
{
    const int current = RoundController::Live().GetCurrentPlayerIndex();
    Loggy::Persistence("Initial player saved: {}", current);
    SavePosition((current + (plusOne ? 1 : 0)) % GameController::Live().GetPlayerCount(), TurnState::Draw);
}

void SaveMeldOnHand(Seat seat, Rank rank)
{
    State().data.handMelds[seat][rank];
}

void SaveMeldOnTable(TeamId team, Rank rank)
{
    State().data.tableMelds[team][rank];
}

void SaveRoundSeed(int seed)
{
    State().data.roundSeed = seed;
}

void ForgetCardsOfLastRound()
{
    State().data.ClearAllCardData();
}

void SaveFreshGame()
{
    ForgetGame();
    Writes().ThenStore([] {
        DeletePastRoundScores();
        DeletePlayerMoves();
        SaveGameScore({});
    });
    FlushWrites();
}

// The record is what decides. Until it says "newRound", a restart drops the round's keys and plays its end again; from
// then on, a restart counts them if that has not been done.
void SavePastRoundScore(const ScorePair& roundScore, const ScorePair& gameScores)
{
    if (InTutorial())
        return;
    State().pastRounds.push_back(roundScore);
    Writes().ThenStore([roundScore] { SaveUncountedRound(roundScore); });
    QueueNewRoundRecord();
    Writes().ThenStore([roundScore, gameScores] { CountRound(roundScore, gameScores); });
    FlushWrites();
}

void SettleInterruptedRoundScore()
{
    if (!FlushWrites())
        return;

    if (const std::optional<ScorePair> round = LoadUncountedRound())
    {
        ScorePair scores = LoadGameScore();
        for (const TeamId team : BothTeams)
            scores[team] += (*round)[team];
        if (GetData().wasSaved && GetData().newRound)
            Writes().ThenStore([=] { CountRound(*round, scores); });
        else
            Writes().ThenStore(DeleteUncountedRound);
        FlushWrites();
    }
    State().pastRounds = LoadCountedRounds();
}

std::vector<ScorePair> LoadPastRoundScores()
{
    return State().pastRounds;
}

void SetToExpectABrandNewRound()
{
    if (InTutorial())
        return;
    QueueNewRoundRecord();
    FlushWrites();
}

// The keys go first and together: with the scores gone, a restart no longer finds a decided game to count again.
void SaveGameResult(bool humanWasVictorious)
{
    ForgetGame();
    if (InTutorial())
        return;

    Writes().ThenStore([humanWasVictorious, level = GameController::Live().gameDifficulty] {
        IncrementAndSaveGameStatistics(humanWasVictorious ? StatisticsItem::Statistics_games_wins
                                                          : StatisticsItem::Statistics_games_losses);
        if (!GameSetup::Current().FixedLevels)
            SaveDifficultyAtEndGame(humanWasVictorious, level);
        DeleteGameKeys();
    });
    QueueRecord(true);
    FlushWrites();
}

// Here the record goes first, so that a restart cannot resume the position without its scores.
void DeleteLastGameData()
{
    ForgetGame();
    if (InTutorial())
        return;
    QueueRecord(true);
    Writes().ThenStore(DeleteGameKeys);
    FlushWrites();
}

void DeleteSaveFiles()
{
    SaveFiles::Delete();
}

void DeleteSaveFilesAndData()
{
    Writes().Forget();
    DeleteSaveFiles();
    Engine::Prefs().DeleteAll();
    Engine::Prefs().Save();
}

void SaveShowTutorial(bool show)
{
    if (!show)
        State().data = {};
    SaveTutorialFlag(show);
}

void TryToLoadData(const std::optional<std::string>& forcedSavedFile)
{
    if (const std::optional<Data> forced = forcedSavedFile ? ParseForced(*forcedSavedFile) : std::nullopt)
    {
        State().data = *forced;
        // A run that begins with the tutorial reads the player's game all the same, while the start can still find it.
        if (InTutorial())
        {
            ReadSaveFilesOr(Data());
            return;
        }
        QueueRecord(false);
        FlushWrites();
    }
    // While a record waits, the file is older than that, which also stands for the player's game after the tutorial.
    else if (FlushWrites() || !Writes().NewestRecord())
        State().data = ReadSaveFilesOr(GetData());
    else
        State().data = *Writes().NewestRecord();
}

bool IsLoadingPreviousGame(bool checkIfShouldLoadNewCardsForANewRound)
{
    return GetData().wasSaved && !(checkIfShouldLoadNewCardsForANewRound && GetData().newRound);
}

void LoadGameStage()
{
    if (!Presentation::Scenario().TryToLoadScores())
    {
        const ScorePair scores = LoadGameScore();
        GameScoreController::ForceGameScores(scores[TeamId::Us], scores[TeamId::Them]);
    }

    // A position names who is to play, so the starter follows from the number of rounds before this one.
    GameController& game = GameController::Live();
    game.StartingPlayerIndex = GetData().newRound ? GetData().startingPlayer
                                                  : static_cast<int>(State().pastRounds.size()) % game.GetPlayerCount();
}

void LoadDifficulty()
{
    if (const auto& fixed = GameSetup::Current().FixedLevels)
        GameController::Live().gameDifficulty = (*fixed)[TeamId::Them];
    else if (!Presentation::Scenario().TryToLoadDifficulty())
        GameController::Live().gameDifficulty = LoadStoredDifficulty();
}

void LoadNumberOfPlayers()
{
    const int players = IsLoadingPreviousGame(false) ? GetData().CountPlayers() : LoadChosenNumberOfPlayers();
    GameController::Live().isFourPlayerMode = players != 2;
}

std::optional<int> LoadRoundSeed()
{
    return GetData().roundSeed;
}

void Backup()
{
    State().data = {};
    const int stage = State().backupStage++;
    Tessel::Debug::Log(fmt::format("Backup stage: {}", stage));
    // The files hold the player's own game, which a fault in the tutorial's cards must not touch.
    if (InTutorial())
        return;

    if (stage > 0)
        DeleteSaveFiles();
    else
    {
        SaveFiles::FallBackToBackup();
        TryToLoadData();
    }

    if (IsLoadingPreviousGame(false))
    {
        LoadNumberOfPlayers();
        LoadGameStage();
    }
    if (stage < 2)
        GameController::CreateNewRound(true);
    else
        GameController::CreateNewGame(false, false);
}

bool IsPersistenceHumanLoading()
{
    return State().persistenceHumanLoading;
}

void SetPersistenceHumanLoading(bool loading)
{
    State().persistenceHumanLoading = loading;
}

} // namespace Canasta::GamePersistence
