/*
 * Looks up a screen afresh on each accessor call: the handle that Connect stored is tried first,
 * and a NoScreens object implementing all nine interfaces serves when that handle gives null.
 * Callers therefore get a reference without a null test, but it should not be kept, since a panel
 * can go away. NoScreens answers from inside the call, so the flow of the game runs on in the
 * caller's own stack.
 */
#include "game/presentation/Presentation.h"

#include "game/flow/GameController.h"
#include "game/flow/GameScoreController.h"
#include "game/round/RoundController.h"

namespace Canasta::Presentation
{
namespace
{

class NoScreens final : public IPopups,
                        public IRoundScoreBoard,
                        public IGameScoreBoard,
                        public ITopHud,
                        public IUndoButton,
                        public ITutorial,
                        public IInterstitials,
                        public IScenarioSource,
                        public ITestRunner
{
public:
    bool DisplayMessageOk(MessageOK, int, int) override { return false; }
    // The answer arrives before this call returns, so a caller must have its own state in order
    // before it asks.
    void DisplayMessageYesOrNo(MessageYesNo, Answer action) override { action(true); }

    void EnablePanel(const RoundResult& result) override { SkipPanel(result); }
    void SkipPanel(const RoundResult& result) override { GameScoreController::ContinueAfterRound(result); }
    void EnablePanel(const GameResult&) override { GameController::CreateNewGame(false, false); }

    void Activate() override {}
    void Show() override {}
    void UpdateUI() override {}
    void SetShown(bool) override {}

    // With false here, ITutorial::IsAt is false for every state, inactive included, and
    // AdvanceFrom never gets as far as AdvanceState.
    bool IsRunning() const override { return false; }
    TutorialState GetCurrentState() const override { return TutorialState::inactive; }
    void AdvanceState() override {}
    void ShowOpening() override {}
    std::string GetCardSet() const override { return {}; }

    void Show(Tessel::InterstitialShowEvent, Engine::Action onClose) override { onClose(); }

    std::optional<std::string> TryToLoadSaveData() override { return std::nullopt; }
    bool TryToLoadDifficulty() override { return false; }
    bool TryToLoadScores() override { return false; }
    std::string TryToLoadTopStockCards() override { return {}; }
    bool TryToLogTest(const PerTeam<TeamScore>&, const ScorePair&, bool) override { return false; }
};

template <class Interface>
Interface& Connected()
{
    // Asked on every call, so a panel that connects later is used from the next call on.
    Interface* connected = Engine::PerRun<Engine::Handle<Interface>>().Get();
    return connected ? *connected : Engine::PerRun<NoScreens>();
}

} // namespace

// clang-format off
IPopups& Popups()                   { return Connected<IPopups>(); }
IRoundScoreBoard& RoundScoreBoard() { return Connected<IRoundScoreBoard>(); }
IGameScoreBoard& GameScoreBoard()   { return Connected<IGameScoreBoard>(); }
ITopHud& TopHud()                   { return Connected<ITopHud>(); }
IUndoButton& UndoButton()           { return Connected<IUndoButton>(); }
ITutorial& Tutorial()               { return Connected<ITutorial>(); }
IInterstitials& Interstitials()     { return Connected<IInterstitials>(); }
IScenarioSource& Scenario()         { return Connected<IScenarioSource>(); }
ITestRunner& TestRunner()           { return Connected<ITestRunner>(); }
// clang-format on

bool Refuse(MessageOK rule, int value1, int value2)
{
    if (RoundController::IsCurrentPlayerHuman())
        Popups().DisplayMessageOk(rule, value1, value2);
    // The constant result lets a rule check end in `return Refuse(...)`, which reports and fails
    // in one statement.
    return false;
}

} // namespace Canasta::Presentation
