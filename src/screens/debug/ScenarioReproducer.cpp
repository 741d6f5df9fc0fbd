/*
 * Loads a saved game as a scenario and hands its parts to the game in place of the usual ones. A
 * file or pasted text is checked and kept, the form's difficulty, scores and stock cards are
 * added, and a new game is created. The TryToLoad methods then answer from the kept scenario, or
 * report that there is none.
 */
#include "screens/debug/ScenarioReproducer.h"

#include "Tessel/diagnostics/Debug.h"
#include "engine/io/Resources.h"
#include "engine/qt/Convert.h"
#include "engine/text/Text.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/presentation/Presentation.h"
#include "game/save/Data.h"
#include "qa/DebugMenuSystem.h"

namespace Canasta
{
namespace
{

using namespace Engine;

Path KnownSavesFolder()
{
    return DataFolder() / "Known Buggy Scenarios";
}

// To where the file picker finds them.
void CopyKnownSaves()
{
    // Emptying the folder first keeps out saves that are no longer among the resources.
    for (const Path& old : Files().List(KnownSavesFolder()))
        Files().Remove(old);
    for (const std::string& name : Resources::List("BuggySaves"))
        Files().Write(KnownSavesFolder() / name, Resources::Load("BuggySaves/" + name).value() + "\n");
}

// Any object reads as a record, since missing members keep their defaults.
void CheckIsSavedGame(const std::string& text)
{
    // Text that parses but lacks the flag is refused here, while the parser's own exceptions pass
    // through to the caller.
    if (!Data::FromText(text).wasSaved)
        throw std::invalid_argument("It holds no game.");
}

// Empty or unreadable text counts as 0 points.
int ScoreIn(const QString& text)
{
    return ParseInteger<int>(text.toStdString()).value_or(0);
}

} // namespace

void ScenarioReproducer::OnAwake()
{
    Presentation::Connect<IScenarioSource>(*this);
}

// For the QA menu only: the picker is Qt's own, which reaches the folder by its name and follows whatever links it
// meets, as no file of the player's is ever reached. Nothing the player has is read through it, only a copy of the
// known scenarios and what the tester chooses.
QUrl ScenarioReproducer::GetKnownSavesFolder()
{
    return QUrl::fromLocalFile(ToQt(KnownSavesFolder().string()));
}

void ScenarioReproducer::Enable()
{
    if (!_filesCopied)
        CopyKnownSaves();
    // Set only after the copying has succeeded, so a copy that throws is tried again at the next
    // opening.
    _filesCopied = true;
    _view.Show();
    Tessel::BackButtonController::Instance()->Register(this);
}

void ScenarioReproducer::Disable()
{
    _view.Hide();
    Tessel::BackButtonController::Instance()->Unregister(this);
}

void ScenarioReproducer::SetSaveFile(const QUrl& file)
{
    EstablishSaveFile(Files().Read(file.toLocalFile().toStdString()));
}

void ScenarioReproducer::CopySaveFile()
{
    if (!CopyFileArea.isEmpty())
        EstablishSaveFile(CopyFileArea.toStdString());
}

// Contents that fail the check are logged and leave an earlier scenario in place. Good ones
// replace only the saved text, so the other settings stay until SetScenario writes them.
void ScenarioReproducer::EstablishSaveFile(const std::string& contents)
{
    try
    {
        CheckIsSavedGame(contents);
    }
    catch (const std::exception& error)
    {
        return Tessel::Debug::LogError(std::string("This is no saved game: ") + error.what());
    }
    if (!_loadedScenario)
        _loadedScenario.emplace();
    _loadedScenario->data = contents;
    Q_EMIT Changed();
}

void ScenarioReproducer::Clear()
{
    CopyFileArea.clear();
    _loadedScenario.reset();
    Q_EMIT Changed();
}

void ScenarioReproducer::SetScenario()
{
    // Follows the order of the drop-down, so 0 is Hard and 2 is Easy. An index outside the list
    // keeps the scenario's difficulty.
    constexpr std::array Entries{Difficulty::Hard, Difficulty::Medium, Difficulty::Easy};
    if (!_loadedScenario)
        return;
    if (DifficultyDropDown >= 0 && DifficultyDropDown < std::ssize(Entries))
        _loadedScenario->difficulty = Entries[static_cast<std::size_t>(DifficultyDropDown)];
    _loadedScenario->forcedTopStockCards = ForcedStockCardsText.toStdString();
    _loadedScenario->scores = {{ScoreIn(ScoreText_US), ScoreIn(ScoreText_THEM)}};
}

// The form must be read into the scenario before the game is created, or the game could start with
// the settings of the previous try. The panel and the QA menu close afterwards to uncover the
// table.
void ScenarioReproducer::NewGame()
{
    if (!_loadedScenario)
        return;
    SetScenario();
    GameController::CreateNewGame(false, true);
    Disable();
    if (auto* menu = Tessel::DebugMenuSystem::Instance())
        menu->CloseMenu();
}

// Reading does not use the scenario up: it stays for later games until Clear drops it.
std::optional<std::string> ScenarioReproducer::TryToLoadSaveData()
{
    return _loadedScenario ? std::optional(_loadedScenario->data) : std::nullopt;
}

// Returns false without a scenario and leaves the game's difficulty untouched.
bool ScenarioReproducer::TryToLoadDifficulty()
{
    if (_loadedScenario)
        GameController::Live().gameDifficulty = _loadedScenario->difficulty;
    return HasLoadedScenario();
}

bool ScenarioReproducer::TryToLoadScores()
{
    if (_loadedScenario)
        GameScoreController::ForceGameScores(_loadedScenario->scores[TeamId::Us],
                                             _loadedScenario->scores[TeamId::Them]);
    return HasLoadedScenario();
}

// An empty text means that no cards are forced, whether there is no scenario or its field was left
// blank.
std::string ScenarioReproducer::TryToLoadTopStockCards()
{
    return _loadedScenario ? _loadedScenario->forcedTopStockCards : "";
}

} // namespace Canasta
