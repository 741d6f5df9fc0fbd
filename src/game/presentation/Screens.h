// What the game needs of the panels, the tutorial, the ads and the testers' tools. See Presentation.h for connecting.
#pragma once

#include "Tessel/events/AdTypes.h"
#include "engine/core/Failure.h"
#include "game/flow/Scores.h"

#include <functional>
#include <optional>
#include <string>

namespace Canasta
{

enum class MessageOK
{
    StartingMinimum,
    CanastaLocked,
    BlackTrees,
    DiscardBlocked,
    InvalidMeld_NumberOfWilds1,
    InvalidMeld_NumberOfWilds2,
    InvalidMeld_NumberOfWilds3,
    InvalidMeld_NumberOfCards,
    InvalidMeld_InadequateRank,
    DiscardFrozen_CannotMeldIntoExisting,
    DiscardFrozen_NewMeldNeedsToBeNatural,
    DiscardFrozen_StartingPlayLocked,
    StartTurnByBuying,
    /// Not a rule: the disk refuses the game.
    CannotSave
};
BOOST_DESCRIBE_ENUM(MessageOK, StartingMinimum, CanastaLocked, BlackTrees, DiscardBlocked, InvalidMeld_NumberOfWilds1,
                    InvalidMeld_NumberOfWilds2, InvalidMeld_NumberOfWilds3, InvalidMeld_NumberOfCards,
                    InvalidMeld_InadequateRank, DiscardFrozen_CannotMeldIntoExisting,
                    DiscardFrozen_NewMeldNeedsToBeNatural, DiscardFrozen_StartingPlayLocked, StartTurnByBuying,
                    CannotSave)

enum class MessageYesNo
{
    CanGoOut
};
BOOST_DESCRIBE_ENUM(MessageYesNo, CanGoOut)

enum class Popup
{
    MessageOK
};

enum class TutorialState
{
    inactive,
    opening,
    first_pickDeck,
    first_selectEights,
    first_playMeld,
    first_selectJoker,
    first_addMeld,
    first_tapAnywhere,
    first_selectQueen,
    first_discard,
    AITurn1,
    second_selectDiscard,
    second_selectNines,
    second_playMeld,
    second_selectJack,
    second_discard,
    AITurn2,
    third_pickDeck,
    third_selectNine,
    third_formCanasta,
    finish
};
BOOST_DESCRIBE_ENUM(TutorialState, inactive, opening, first_pickDeck, first_selectEights, first_playMeld,
                    first_selectJoker, first_addMeld, first_tapAnywhere, first_selectQueen, first_discard, AITurn1,
                    second_selectDiscard, second_selectNines, second_playMeld, second_selectJack, second_discard,
                    AITurn2, third_pickDeck, third_selectNine, third_formCanasta, finish)

class IPopups
{
public:
    using Answer = std::function<void(std::optional<bool>)>;

    virtual ~IPopups() = default;
    /// Only StartingMinimum has numbers: the points reached and the minimum. A rule is shown on the human's turn only,
    /// and CannotSave on anybody's, since any turn can fail to be saved. Tells whether the player is shown it.
    virtual bool DisplayMessageOk(MessageOK type, int value1, int value2) = 0;
    virtual void DisplayMessageYesOrNo(MessageYesNo type, Answer action) = 0;
};

class IRoundScoreBoard
{
public:
    virtual ~IRoundScoreBoard() = default;
    /// The board's Next button ends in GameScoreController::ContinueAfterRound.
    virtual void EnablePanel(const RoundResult& result) = 0;
    /// Goes on as if the board had been shown and its Next button pressed.
    virtual void SkipPanel(const RoundResult& result) = 0;
};

class IGameScoreBoard
{
public:
    virtual ~IGameScoreBoard() = default;
    virtual void EnablePanel(const GameResult& result) = 0;
};

class ITopHud
{
public:
    virtual ~ITopHud() = default;
    /// While the game controller wakes, before it has loaded anything.
    virtual void Activate() = 0;
    /// Once the game's scene has loaded.
    virtual void Show() = 0;
    virtual void UpdateUI() = 0;
};

class IUndoButton
{
public:
    virtual ~IUndoButton() = default;
    virtual void SetShown(bool shown) = 0;
};

/// It must be connected before the game controller wakes.
class ITutorial
{
public:
    virtual ~ITutorial() = default;

    virtual bool IsRunning() const = 0;
    virtual TutorialState GetCurrentState() const = 0;
    virtual void AdvanceState() = 0;
    virtual void ShowOpening() = 0;
    /// The saved game that the tutorial plays.
    virtual std::string GetCardSet() const = 0;

    bool IsAt(TutorialState state) const { return IsRunning() && GetCurrentState() == state; }

    void AdvanceFrom(TutorialState state)
    {
        if (IsAt(state))
            AdvanceState();
    }
};

class IInterstitials
{
public:
    virtual ~IInterstitials() = default;
    /// `onClose` runs when the ad closes, or at once when none is shown.
    virtual void Show(Tessel::InterstitialShowEvent moment, Engine::Action onClose) = 0;
};

/// A reported game that a tester plays again. The two that answer true have set what they are named after.
class IScenarioSource
{
public:
    virtual ~IScenarioSource() = default;

    virtual std::optional<std::string> TryToLoadSaveData() = 0;
    virtual bool TryToLoadDifficulty() = 0;
    virtual bool TryToLoadScores() = 0;
    virtual std::string TryToLoadTopStockCards() = 0;
};

class ITestRunner
{
public:
    virtual ~ITestRunner() = default;
    /// True takes the round over, so that its board is skipped.
    virtual bool TryToLogTest(const PerTeam<TeamScore>& scores, const ScorePair& gameScores, bool forceTestToEnd) = 0;
};

} // namespace Canasta
