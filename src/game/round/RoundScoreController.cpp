/*
 * Scores a round in two ways. While it runs, a pair of counters follows cards in and out of the
 * table melds, and each change goes through UpdatePoints to the table display. At the end,
 * FinishRoundAndDisplayScore ignores those counters and computes each team's score afresh from the
 * model. It then adds the totals to the game scores, saves them, raises OnRoundScored and hands
 * the result to the score board once the interstitial calls back.
 */
#include "game/round/RoundScoreController.h"

#include "game/cards/MeldUtils.h"
#include "game/debug/Loggy.h"
#include "game/flow/GameController.h"
#include "game/flow/GameReports.h"
#include "game/flow/GameScoreController.h"
#include "game/flow/GameSetup.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/RoundController.h"
#include "game/save/GamePersistence.h"

#include <cmath>

namespace Canasta
{
namespace
{

constexpr float CounterSeconds = 0.5f;
constexpr int RedThreesInPlay = 4;

int GetScoreForRedThrees(const Team& team, bool hasMelded)
{
    // The extra for holding all four is added before the sign is chosen, so a team without melds
    // loses that as well.
    const int count = team.RedThrees.Count();
    const int value = count * RED_THREE_SCORE + (count == RedThreesInPlay ? RED_THREE_SCORE_ALL : 0);
    return hasMelded ? value : -value;
}

TeamScore ScoreOf(const Team& team, bool wentOut)
{
    TeamScore score{.GoingOut = wentOut ? GOING_OUT_SCORE : 0};
    for (const PlayerController* player : team.Players)
        score.CardsOnHand += RoundScoreController::GetCardsValue(player->CardsInHand);
    for (const Meld& meld : team.MeldsOnTable)
    {
        // The full bonus of a meld goes to one of two fields: a single wild card moves it from
        // natural to mixed.
        score.CardsMelded += RoundScoreController::GetCardsValue(meld.Cards);
        (MeldUtils::HasWildCard(meld.Cards) ? score.MixedCanastas : score.NaturalCanastas) += meld.GetCanastaBonus();
    }
    // Points on the table stand for having melded, so CardsMelded must be complete before this
    // line.
    score.RedThrees = GetScoreForRedThrees(team, score.CardsMelded > 0);
    score.Total = score.GoingOut + score.CardsMelded + score.NaturalCanastas + score.MixedCanastas + score.RedThrees -
                  score.CardsOnHand;
    return score;
}

int VictorOf(const ScorePair& totals)
{
    // Compares the totals of this round, not of the game. Equal totals give NoVictor, which
    // FinishRoundAndDisplayScore reports as not won by Us.
    if (totals[TeamId::Us] == totals[TeamId::Them])
        return NoVictor;
    return static_cast<int>(totals[TeamId::Us] > totals[TeamId::Them] ? TeamId::Us : TeamId::Them);
}

Meld& TableMeldOf(TeamId team, const CardView& card)
{
    // The meld is found by the rank of the card's CurrentMeld, not by the card's own rank, so a
    // wild card counts where it was laid. CurrentMeld must be set.
    return RoundController::Live().GetTeam(team).MeldsOnTable[card.CurrentMeld->GetRank()];
}

} // namespace

int RoundScoreController::GetCardsValue(CardSpan cards)
{
    int value = 0;
    for (const CardView* card : cards)
        value += GetCardValue(*card);
    return value;
}

void RoundScoreController::FinishRoundAndDisplayScore(TeamId goingOutTeam, bool runOutOfCards)
{
    // The exchange stands last, so a call turned away by the first two tests leaves the flag unset
    // and a later call can still score the round.
    if (RoundController::GetPlayers().empty() || GameController::IsUnloadingRound() ||
        std::exchange(_finishRoundCalled, true))
        return;
    Loggy::Mechanic("SCORE!!!!");
    GameReports::RoundFinished();
    RoundController::SetRoundOver(false);

    // The old scores are read here because IncrementAndGetUpdatedGameScores changes them further
    // down.
    RoundResult result{.OutOfCards = runOutOfCards, .OldGameScores = GameScoreController::GetCurrentScores()};
    ScorePair totals{};
    for (const TeamId team : BothTeams)
    {
        // When the cards have run out nobody earns the going out score, whatever goingOutTeam
        // says.
        result.RoundScores[team] =
            ScoreOf(RoundController::Live().GetTeam(team), !runOutOfCards && team == goingOutTeam);
        totals[team] = result.RoundScores[team].Total;
    }
    result.Victor = VictorOf(totals);
    GameReports::RoundScored(result.Victor == static_cast<int>(TeamId::Us), totals[TeamId::Us]);

    result.GameScores = GameScoreController::IncrementAndGetUpdatedGameScores(totals);
    result.Status = GameScoreController::GetGameStatus();
    GamePersistence::SavePastRoundScore(totals, result.GameScores);
    // Outside the tutorial, the save above has already added this round, so the first round gives
    // 1. SaveGameResult clears that list, so count before the game is concluded.
    result.Round = static_cast<int>(GamePersistence::LoadPastRoundScores().size());
    if (result.Status != GameStatus::ongoing)
        GameScoreController::Live().ConcludeGame();
    GameEvents::Current().OnRoundScored.RaiseGuarded(result);

    Presentation::Interstitials().Show(Tessel::InterstitialShowEvent::EndRoundBeforeResults,
                                       [self = Engine::Handle(this), result] {
                                           if (self)
                                               DisplayPanelAfterCalculationsAndInterstitial(result);
                                       });
}

void RoundScoreController::DisplayPanelAfterCalculationsAndInterstitial(const RoundResult& result)
{
    GameReports::PlayerMayBeInterrupted();
    if (Presentation::TestRunner().TryToLogTest(result.RoundScores, result.GameScores, false))
        Presentation::RoundScoreBoard().SkipPanel(result);
    else
        Presentation::RoundScoreBoard().EnablePanel(result);
}

void RoundScoreController::IncrementMeldPoints(TeamId team, const CardView& card, const ICardHolder& newHolder)
{
    if (newHolder.IsMeldSlot() && !CardUtils::IsRedThree(card))
        UpdatePoints(team, GetCardValue(card) + TableMeldOf(team, card).GetValueIfNewCanasta());
}

void RoundScoreController::DecrementMeldPoints(TeamId team, const CardView& card)
{
    if (!CardUtils::IsRedThree(card))
        UpdatePoints(team, -(GetCardValue(card) + TableMeldOf(team, card).ReduceValueIfWasCanasta()));
}

void RoundScoreController::UpdatePoints(TeamId team, int value)
{
    _counters[team].points += value;
    UpdateTeamPointsUI(team);
}

void RoundScoreController::UpdatePointsUI()
{
    for (const TeamId team : BothTeams)
        UpdateTeamPointsUI(team);
}

void RoundScoreController::UpdateTeamPointsUI(TeamId team)
{
    Counter& counter = _counters[team];
    if (_table.IsInstant())
        return ShowCounter(team, counter.points);

    // The old tween must stop first, or both would write the same counter. The new one starts from
    // what is displayed: if 100 becomes 150 while 60 is showing, it runs from 60 to 150.
    counter.animation.Kill();
    counter.animation = Engine::TweenValue(
        *this, static_cast<float>(counter.displayed), static_cast<float>(counter.points), CounterSeconds,
        [this, team](float value) { ShowCounter(team, static_cast<int>(std::lrint(value))); });
}

void RoundScoreController::ShowCounter(TeamId team, int value)
{
    Counter& counter = _counters[team];
    counter.displayed = value;
    // The real points, not the moving value, decide the form. With a minimum of 50, a target of 30
    // passes through "20/50", while a target of 60 shows a plain "20" on its way.
    _table.ShowMeldPoints(team, counter.points < counter.minimum ? fmt::format("{}/{}", value, counter.minimum)
                                                                 : std::to_string(value));
}

} // namespace Canasta
