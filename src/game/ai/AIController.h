// A computer player. It carries out every move itself, without chance, and leaves each judgement to the strategy of its
// level. A turn is one chain of calls, which waits only for the cards to travel and for the human's answer.
//
// It plans in its hand melds: it lends them wild cards, chooses ranks, and then lays the chosen melds down together.
// After every such play the hand is at rest again, each card in the hand meld of its own rank.
#pragma once

#include "engine/text/Text.h"
#include "game/ai/Analysis_BuyFromDiscard.h"
#include "game/ai/strategies/iMode.h"
#include "game/debug/LogAI.h"
#include "game/debug/Loggy.h"
#include "game/players/PlayerController.h"

#include <optional>

namespace Canasta
{

/// Ace to Three.
inline constexpr auto NaturalRanks = std::span(AllRanks).subspan<1, RankCount - 2>();
/// Ace to Four: the ranks that can be melded without going out, and can grow into a canasta.
inline constexpr auto CanastaRanks = NaturalRanks.first<NaturalRanks.size() - 1>();

/// How wild cards are added to a meld.
struct WildInclusion
{
    /// The meld is in the hand, so the cards are only lent.
    bool handMeld = false;
    /// As many as the rules allow, and not just one.
    bool continuousInclusionAttempt = false;
    bool stopAtCanasta = false;
    bool throwLogs = false;
    /// Holds for the first card only.
    bool canastaGuarantee = false;
};

/// Each section below has a source file of its own.
class AIController final : public PlayerController
{
public:
    static constexpr int STRONG_LEAD = 2000;
    static constexpr int CLOSE_TO_WIN = 500;

    explicit AIController(Seat playerSeat) : PlayerController(playerSeat) {}

    // ---- The hand and the turn

    void AddCardToHand(CardView& card, HandArrival how) override;
    /// A card often leaves the hand while its hand meld is being walked, so it is only marked, and leaves that meld
    /// with the next call that has `removeCardsThatWereMarkedAsPlayed`.
    void RemoveCardFromHand(CardView* card, bool removeCardsThatWereMarkedAsPlayed, bool removeFromValidMelds) override;
    bool DiscardCard(CardView& card, bool waitForAnimation) override;
    /// The chosen melds count towards it.
    bool CheckIfMinimumStartingPlayIsMet(bool popup, bool completeCheck) override;

    /// The present hand by its present scores, the best discard first and equals in hand order.
    CardList GetDiscardOptions() const;
    Meld& TableMeld(Rank rank) const { return team->MeldsOnTable[rank]; }
    Team& RivalTeam() const;
    bool HasOpened() const { return !team->startingPlayLocked; }
    bool HasCanasta() const { return !team->canastaLocked; }

    /// Gives a reason for a decision.
    template <class... Args>
    void Log(LogTypeAI type, fmt::format_string<Args...> format, Args&&... args) const
    {
        LogAI::Log(fmt::format(format, std::forward<Args>(args)...), type, seat);
    }

    /// Notes a step of the mechanics.
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const
    {
        if (Loggy::IsListening())
            Loggy::Mechanic("{} | {}", seat, fmt::format(format, std::forward<Args>(args)...));
    }

    // ---- Outlook: how the game and the round stand

    void DetermineRoundStrategy();
    void DetermineTurnStrategy();
    bool AmActuallyCloseToGoingOut() const;

    // ---- Pile

    /// For a partnership that has not opened and can buy, it leaves the top card in the hand and the opening planned.
    Analysis_BuyFromDiscard AnalyzeDiscardBuy();
    /// Undoes whatever the analysis has left.
    void DenyVirtualDrawFromDiscard(bool skipLogs);

    // ---- Melds

    bool IsRankValidToBePlayed(Rank rank) const;
    void SetRankAsValidToBePlayed(Rank rank);
    /// Lent wild cards stay where they are.
    void ResetValidCardRanks();
    int GetValidMeldsValue() const;
    /// Lays down the chosen melds that the going-out limits allow or, with `validityEnsured`, all of them. An opening
    /// below the minimum is refused as a whole.
    void PlayAllValidCardRanks(bool validityEnsured = false, std::optional<Rank> mandatoryRank = {});

    // ---- Wilds

    int GetAvailableWildCardCount() const;
    /// A Two first for a discard, and otherwise a Joker first. Null without any.
    CardView* GetAvailableWildCard(bool discard) const;
    /// Whether the rules of a meld allow a first wild card.
    bool TryToIncludeWildCardInMeld(Meld& meld, WildInclusion how);
    /// Takes the lent wild cards back, and with them the choice of their melds.
    void RevokeTemporarilyMeldedWilds(bool skipLogAI);

    void SetCanastaAsReady(Rank rank);
    void RemoveCanastaAsReady(Rank rank) { std::erase(canastaReady, rank); }
    bool HaveWildsToSpareConsideringReadies() const;
    /// Lends wild cards to the fullest ready canasta, and tells whether that reached the minimum.
    bool IncrementWildsNecessaryInCanastaReady();
    /// Chooses further melds for an opening, and answers the points that it has counted.
    int TryToCreateNewMeldsInHandToBreakMinimum(Analysis_BuyFromDiscard* analysis, bool considerPlayOpenness);

    // ---- GoingOut

    /// Whether one more card may go onto the table meld of this rank.
    bool CheckFinalAddTableLastMinute(Rank meldRank);
    /// Whether this hand meld may be laid down, by a play that takes `reductions` other cards as well.
    bool CheckFinalPlayLastMinute(Rank meldRank, int reductions);
    bool ShouldAskPartnerAboutGoingOut() const;

    // ---- What the strategies read and write

    /// The rival who plays next, and so may take this seat's discard.
    PlayerController* immediateRival = nullptr;
    /// It sits opposite the human, and asks before it goes out.
    bool isHumanPartner = false;
    GamePhase gamePhase = GamePhase::Normal;
    RoundPhase roundPhase = RoundPhase::Starting;
    bool saveWildsForCanasta = false;
    /// Once set, it holds for the rest of the round.
    bool spendWildsImmediately = false;
    /// Kept by Hard only.
    int discardPileValueToRival = 0;
    /// The ranks whose canasta is held back although the wild cards to finish it are in hand.
    std::vector<Rank> canastaReady;
    /// The hand melds chosen to be laid down, in the order of choosing.
    std::vector<Rank> validMeldsInHand;
    /// Cards that are kept out of their hand meld while it is laid down.
    PerRank<CardList> MeldsOnHand_Partial;

protected:
    void StateOnEnterPreDrawEvent() override;
    void StateOnEnterDrawEvent() override;
    void StateOnEnterBeforeDiscardEvent() override;
    void StateOnEnterAfterDiscardEvent() override;

private:
    /// The human's reply to the going-out question; none when nothing was asked.
    using Answer = std::optional<bool>;
    using Continuation = void (AIController::*)(Answer);

    // The hand and the turn
    void RemoveMarkedCards() { RemoveCardFromHand(nullptr, true, true); }
    void PlayCardOnTableMeld(CardView& card, Rank meldRank);
    void ResetTurnVariables();
    void ProceedAfterHumanDecision(Answer answer);
    void BuyFromStockAndPlay();
    void Play_BuyFromStock(Answer humanGoOutPopupDecision);
    void CheckGoingOutDecisionsAndPlayChanges();
    void Play_BuyDiscardRegularly(Answer humanGoOutPopupDecision);
    void EndStateDraw();
    void ReportImpededDiscard(const CardView& card) const;

    // Outlook
    void DetermineDifficultyMode();
    void DetermineGamePhase();
    void DetermineRoundPhase();

    // Pile
    void AnalyzeBuyWithNewMeld(Analysis_BuyFromDiscard& analysis);
    void AnalyzeBuyFromDiscardTroughTheInitialMinimum(Analysis_BuyFromDiscard& analysis);
    bool PlanMeldsUpToMinimum(Analysis_BuyFromDiscard& analysis);
    void CheckMeldOfMandatoryRankBoughtFromDiscard(const CardView& mandatoryCard);
    void ConfirmVirtualDrawFromDiscard();
    void BuyFromDiscardRegularlyAndPlay();
    void CheckIfCardsAreStillNeededForMandatoryRankPlay();

    // Melds
    void SearchAndPlayNaturalsOnLoweredMelds(const CardView* exception);
    void PlayClearedNaturals(CardSpan candidates);
    void PlayNaturalsWithoutGoingOut(CardSpan candidates);
    void EstablishAndPlayValidMelds();
    void ConsiderOpeningMeld(Meld& meld);
    void AdjustValidMeldsBasedOnStrategy(const CardView* mandatoryCard);
    void TryToPlayValidMelds();
    void CommitPlays(std::span<const Rank> cleared, CardSpan clearedAltered);

    // Wilds
    bool TryToIncludeOneWildCard(Meld& meld, const WildInclusion& how);
    void TryToIncludeWildOnSemiReadyMeld(Rank cardRank);
    bool TryToMakeCanastasWithAvailableWilds(bool onTable);
    bool TryToCompleteCanasta(Meld& meld, CardSpan cards, bool onTable, int& wilds);
    void SpendWildsIfPolicySaysSo();
    void TryToSpendRemainingWildCardsOnTableMelds(bool spendOnMixed, bool spendOnNatural);
    void TryToSpendRemainingWildCardsOnHandMelds();

    // GoingOut
    bool IsForbiddenToGoOut() const { return _allowedToGoOut == false; }
    bool MayGoOutWith(Rank meldRank);
    bool CheckPossibleCombinedCanasta(Rank meldRank);
    void CheckTreesAndFinalPlay();
    void AskToGoOut(Continuation next);
    void AskToGoOutIfInReach(Continuation next);
    Answer CheckAllowedToGoOutDecision(Answer answer);
    void ForceGoingOutAfterAsking();

    std::unique_ptr<AI_Strategies::iMode> _mode;
    /// 1 during its first turn of the round.
    int _currentTurn = 0;
    /// Every valid hand meld may be laid down without asking the strategy.
    bool _generalOpenPlay = true;
    Answer _allowedToGoOut;
    Answer _decisionToGoOutAlreadyMadeOnEarlyDiscardBuy;
    /// As the turn began.
    CardView* _topOfDiscardCard = nullptr;
    Analysis_BuyFromDiscard _discardBuyAnalysis;
    CardList _wildsTemporarilyMelded;
    CardList _cardsMarkedForRemoval;
    /// This round's plays, for the report of an impeded discard.
    std::vector<std::string> _moves;
};

} // namespace Canasta
