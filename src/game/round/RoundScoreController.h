// A partnership scores its melded cards, its canastas, its red threes and going out, less the cards left in its hands.
// Red threes count against a partnership that has melded nothing.
#pragma once

#include "engine/routines/Tween.h"
#include "game/SceneSingleton.h"
#include "game/cards/Team.h"
#include "game/flow/Scores.h"

namespace Canasta
{

/// Scores the round when it ends and, until then, keeps the counters of what each partnership has on the table.
class RoundScoreController final : public SceneSingleton<RoundScoreController>
{
public:
    explicit RoundScoreController(ITable& table) : _table(table) {}

    static int GetCardValue(const CardView& card) { return CardValuesPerRank[card.GetRank()]; }
    static int GetCardsValue(CardSpan cards);
    /// With its canasta bonus.
    static int GetMeldValue(const Meld& meld) { return GetCardsValue(meld.Cards) + meld.GetCanastaBonus(); }

    /// Scores, stores and reports the round, then opens its board. A round is scored only once.
    void FinishRoundAndDisplayScore(TeamId goingOutTeam, bool runOutOfCards);
    bool IsScored() const { return _finishRoundCalled; }

    /// The counters follow the cards as they travel, not the model. This one counts a card that arrives in a meld.
    void IncrementMeldPoints(TeamId team, const CardView& card, const ICardHolder& newHolder);
    /// For a card that has left its table meld, and has not yet joined a hand.
    void DecrementMeldPoints(TeamId team, const CardView& card);
    void SetMinimalFirstMeldPoints(TeamId team, int minimal) { _counters[team].minimum = minimal; }
    void UpdatePoints(TeamId team, int value);
    void UpdatePointsUI();
    void UpdateTeamPointsUI(TeamId team);

private:
    struct Counter
    {
        int points = 0;
        int displayed = 0;
        int minimum = 0;
        Engine::Tween animation;
    };

    void ShowCounter(TeamId team, int value);
    static void DisplayPanelAfterCalculationsAndInterstitial(const RoundResult& result);

    ITable& _table;
    PerTeam<Counter> _counters;
    bool _finishRoundCalled = false;
};

} // namespace Canasta
