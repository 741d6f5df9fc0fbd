/*
 * Fills and shows the board at the end of a game, then leads on to a new one. EnablePanel prepares
 * scores, rows and title before ShowPanel displays them and opens the strip of other games. The
 * next button hides the board, then offers an interstitial, whose callback creates the game.
 */
#include "screens/boards/GameScoreBoardPanel.h"

#include "game/flow/GameController.h"
#include "game/presentation/Presentation.h"
#include "table/sound/SoundManager.h"

namespace Canasta
{
namespace
{

int LeaderOf(const ScorePair& scores)
{
    // A tie has no leader, so a drawn round shows no victor.
    if (scores[TeamId::Us] == scores[TeamId::Them])
        return NoVictor;
    return static_cast<int>(scores[TeamId::Us] > scores[TeamId::Them] ? TeamId::Us : TeamId::Them);
}

} // namespace

PastRoundUI PastRoundUI::Setup(const ScorePair& score, int roundNumber)
{
    return {roundNumber, score[TeamId::Us], score[TeamId::Them], LeaderOf(score)};
}

void GameScoreBoardPanel::Awake()
{
    Presentation::Connect<IGameScoreBoard>(*this);
}

void GameScoreBoardPanel::EnablePanel(const GameResult& result)
{
    ShowGameScores(result.GameScores);
    Presentation::TopHud().UpdateUI();

    _rounds.clear();
    for (int round = 0; const ScorePair& score : result.PastScores)
        _rounds << QVariant::fromValue(PastRoundUI::Setup(score, ++round));
    Q_EMIT RoundsChanged();

    // If the goal were 5000, 5100 to 4800 would announce the leader, while 4900 to 4800 would
    // announce NoVictor.
    const bool decided = std::ranges::max(result.GameScores) >= GetPointsToWin();
    Announce(decided ? LeaderOf(result.GameScores) : NoVictor,
             {"GameScoreBoard_Title_Won", "GameScoreBoard_Title_Lost"});
    ShowPanel();
}

void GameScoreBoardPanel::ShowPanel(float duration, bool showBackground, Engine::Action callback)
{
    ScoreBoardPanel::ShowPanel(duration, showBackground, std::move(callback));
    if (!MoreGames)
        return;
    if (MoreGames->IsInitialized())
        return MoreGames->Open(true);

    // Unsubscribing first keeps a board shown twice before the strip is ready from opening it
    // twice.
    MoreGames->OnInitialize().Unsubscribe(*this);
    MoreGames->OnInitialize().Subscribe(*this, [this] { MoreGames->Open(true); });
}

void GameScoreBoardPanel::OnNextButtonPressed()
{
    PlayButtonSound();
    // The callback is static, so it doesn't depend on the panel.
    HidePanel(TryShowInterstitialAndContinue);
}

void GameScoreBoardPanel::TryShowInterstitialAndContinue()
{
    Presentation::Interstitials().Show(Tessel::InterstitialShowEvent::EndGameAfterResults,
                                       [] { GameController::CreateNewGame(false, false); });
}

} // namespace Canasta
