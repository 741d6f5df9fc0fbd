// How a computer player sees the game and the round, and what its strategy makes of that before the draw.
#include "game/ai/AIController.h"
#include "game/ai/strategies/iModeEasy.h"
#include "game/ai/strategies/iModeHard.h"
#include "game/ai/strategies/iModeMedium.h"
#include "game/cards/MeldUtils.h"
#include "game/flow/Configs.h"
#include "game/flow/GameScoreController.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"

namespace Canasta
{
namespace
{

using namespace AI_Strategies;

constexpr int StockOfLateRound = 19;
constexpr int StockOfEndingRound = 5;

std::unique_ptr<iMode> CreateMode(Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Easy: return std::make_unique<iModeEasy>();
    case Difficulty::Medium: return std::make_unique<iModeMedium>();
    case Difficulty::Hard: break;
    }
    return std::make_unique<iModeHard>();
}

GamePhase GamePhaseOf(int own, int rival)
{
    const int nearlyWon = Configs::Rules().pointsToWin - AIController::CLOSE_TO_WIN;
    if (rival >= nearlyWon)
        return own >= nearlyWon ? GamePhase::DeathMatch : GamePhase::AboutToLose;
    if (own >= nearlyWon)
        return GamePhase::AboutToWin;
    if (own > rival + AIController::STRONG_LEAD)
        return GamePhase::StronglyLeading;
    return own + AIController::STRONG_LEAD < rival ? GamePhase::StronglyBehind : GamePhase::Normal;
}

// The higher the minimum, the more turns it takes before an opening is overdue.
bool IsOpeningOverdue(int minimum, int turn)
{
    switch (minimum)
    {
    case 15: return turn > 1;
    case 50: return turn > 2;
    case 90: return turn > 3;
    case 120: return turn > 5;
    default: return false;
    }
}

// Only a partnership with a canasta can end the round. A player knows its own hand, and of the others what it has seen.
bool IsAnyoneCloseToGoingOut(const AIController& ai)
{
    return std::ranges::any_of(RoundController::GetPlayers(), [&](const PlayerController* player) {
        return !player->team->canastaLocked &&
               (player == &ai ? ai.AmActuallyCloseToGoingOut() : player->IsVisiblyCloseToGoingOut());
    });
}

} // namespace

void AIController::DetermineRoundStrategy()
{
    DetermineDifficultyMode();
    DetermineGamePhase();
}

void AIController::DetermineDifficultyMode()
{
    if (team->id == TeamId::Them)
        difficulty = RoundController::GetDifficultyOf(team->id);
    _mode = CreateMode(difficulty);
    Log(LogTypeAI::GameStrategy, "Difficulty: {}", difficulty);
}

void AIController::DetermineGamePhase()
{
    gamePhase =
        GamePhaseOf(GameScoreController::GetTeamScore(team->id), GameScoreController::GetTeamScore(RivalOf(team->id)));
    Log(LogTypeAI::GameStrategy, "Game Phase: {}", gamePhase);
}

void AIController::DetermineTurnStrategy()
{
    using enum LogTypeAI;
    ++_currentTurn;
    DetermineRoundPhase();
    Log(TurnStrategy, "Round Phase: {}", roundPhase);
    Log(TurnStrategy, "Stock Num Cards: {}", CardsController::GetStockCardCount());
    Log(TurnStrategy, "Dscard Cards: {}",
        GetCardsCode(CardsController::GetDiscardPileController().GetDiscardPileCards()));

    _mode->DetermineWildPolicy(*this);
    Log(TurnStrategy, "Will try to Save wilds for Canasta: {}", Engine::BoolText(saveWildsForCanasta));
    Log(TurnStrategy, "Will try to spend wilds immediately: {}", Engine::BoolText(spendWildsImmediately));

    if (difficulty == Difficulty::Hard)
    {
        // In this order: the scores that the draw goes by rest on what the pile was worth a turn ago.
        _mode->EvaluateDiscardOptions(*this);
        discardPileValueToRival = iModeHard::GetGeneralDiscardPileValueToRival(*this);
        Log(TurnStrategy, "(HARD) Discard Pile Value to Rival: {}", discardPileValueToRival);
    }

    _generalOpenPlay = _mode->DetermineGeneralOpennessStrategy(*this);
    Log(TurnStrategy, "General open play: {}", Engine::BoolText(_generalOpenPlay));
}

void AIController::DetermineRoundPhase()
{
    const int stock = CardsController::GetStockCardCount();
    const Team& rivals = RivalTeam();

    if (stock <= StockOfEndingRound || IsAnyoneCloseToGoingOut(*this))
        roundPhase = RoundPhase::GoingOut;
    else if (!HasOpened() && rivals.startingPlayLocked)
        roundPhase = IsOpeningOverdue(team->minimumPlayValue, _currentTurn) ? RoundPhase::Early : RoundPhase::Starting;
    else if (!HasCanasta())
        roundPhase = rivals.canastaLocked ? RoundPhase::Early : RoundPhase::Mid_RivalLead;
    else if (rivals.canastaLocked)
        roundPhase = RoundPhase::Mid_OwnLead;
    else if (stock <= StockOfLateRound)
        roundPhase = RoundPhase::Late;
    // With a canasta on both sides and a long stock, the phase stays as it was.
}

bool AIController::AmActuallyCloseToGoingOut() const
{
    int homeless = 0;
    for (const Rank rank : NaturalRanks)
        if (TableMeld(rank).Count() < MeldUtils::MinimumCards)
            homeless += MeldsOnHand[rank].Count();
    return homeless < 3;
}

} // namespace Canasta
