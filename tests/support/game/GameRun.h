#pragma once

#include "game/flow/GameSetup.h"
#include "game/players/HumanController.h"
#include "game/presentation/InstantTable.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/save/Data.h"
#include "support/TestRun.h"
#include "support/game/Cards.h"
#include "support/game/Validator.h"

namespace Testing
{

/// Stands in for the panels, and notes what they are asked to show. Its boards stay open.
struct RecordedScreens : Canasta::IPopups, Canasta::IRoundScoreBoard, Canasta::IGameScoreBoard, Canasta::IUndoButton
{
    /// "CanastaLocked", or with its numbers, "StartingMinimum 30 50".
    std::vector<std::string> Messages;
    /// Set while a question waits.
    Answer Question;
    std::optional<Canasta::RoundResult> RoundBoard;
    std::optional<Canasta::GameResult> GameBoard;
    bool UndoShown = false;

    bool DisplayMessageOk(Canasta::MessageOK type, int value1, int value2) override;
    void DisplayMessageYesOrNo(Canasta::MessageYesNo, Answer action) override { Question = std::move(action); }
    void EnablePanel(const Canasta::RoundResult& result) override { RoundBoard = result; }
    void SkipPanel(const Canasta::RoundResult& result) override;
    void EnablePanel(const Canasta::GameResult& result) override { GameBoard = result; }
    void SetShown(bool shown) override { UndoShown = shown; }
};

/// The game without a screen, with the human at the bottom and a ScriptedPlayer in every other seat.
/// Each of the human's plays waits until the table is at rest, and then validates the position.
class GameRun : public TestRun
{
public:
    GameRun();

    // What the next launch will find.
    Canasta::InstantTable::Pace Pace = Canasta::InstantTable::Pace::Instant;
    Canasta::GameSetup Setup;
    RecordedScreens Screens;

    /// Launches, and settles.
    void Start(const Engine::Action& prepare = {});
    void Resume(const Canasta::Data& record, const Canasta::ScorePair& scores = {});
    void Resume(const Position& position, const Canasta::ScorePair& scores = {});
    /// Kills the app and starts it again.
    void Restart();
    /// Runs until the human is to play, a question waits or a board is open, and validates the position.
    void Settle();
    bool IsAtRest() const;

    void DrawFromStock();
    /// Taps these cards: of the hand, or "top" at the front for the pile.
    void Select(std::string_view codes);
    /// Selects the cards and taps the meld area, or the partnership's meld of that rank.
    void Meld(std::string_view codes, std::optional<Canasta::Rank> tapped = {});
    void Discard(std::string_view code);
    void Undo();
    /// The Next button of the board that is open.
    void PressNext();
    /// The testers' button.
    void FinishRound();

    static Canasta::HumanController& Human() { return *Canasta::CardsController::Live().GetHumanController(); }
    static Canasta::Team& Us() { return Canasta::RoundController::Live().GetTeam(Canasta::TeamId::Us); }
    static Canasta::InstantTable& Table();
    static Canasta::TurnState State() { return Canasta::PlayerStateManager::CurrentGameState(); }

    // As card lists.
    static std::string Hand(Canasta::Seat seat = Canasta::Seat::Bottom);
    static std::string Melded() { return Canasta::GetCardsCode(Us().GetMeldedCards()); }
    static std::string Pile();
    static std::string Selection();

    /// The messages since the last call, joined by commas.
    std::string TakeMessages();
    static Engine::Path File(const std::string& name);
    std::string SaveText() const { return Disk->Read(File("save.json")); }
    Canasta::Data Saved() const { return Canasta::Data::FromText(SaveText()); }

protected:
    void Install(Engine::Runtime& runtime) override;
};

/// The record in the file; none, and a failure of the test, when it holds no whole record.
std::optional<Canasta::Data> StoredRecord(const Engine::IFileSystem& disk, const Engine::Path& file);

} // namespace Testing
