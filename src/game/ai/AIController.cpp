// The hand, and the course of a turn from the draw to the discard.
#include "game/ai/AIController.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/MeldUtils.h"
#include "game/flow/GameController.h"
#include "game/round/CardsController.h"
#include "game/round/RoundController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{
namespace
{

// Going out would cost the partnership too much while the partner holds this many cards.
constexpr int PartnerHandTooLargeToGoOut = 22;

} // namespace

// A virtually drawn card joins the hand and its melds for planning, but is listed apart, and
// neither moves on screen nor has its meld saved here.
void AIController::AddCardToHand(CardView& card, HandArrival how)
{
    CardsInHand.push_back(&card);
    // The pile's top card travels straight to its meld.
    if (how.virtualDraw)
        cardsVirtuallyDrawn.push_back(&card);
    else if (&card != _topOfDiscardCard)
        QueueMoveToHand(card, how);

    // Red threes stay in CardsInHand alone, so code that walks MeldsOnHand does not meet them.
    if (!CardUtils::IsRedThree(card))
    {
        MeldsOnHand[card.GetRank()].AddCardInHand(card);
        if (!how.virtualDraw)
            GamePersistence::SaveMeldOnHand(seat, card.GetRank());
    }
    Trace("Adding: {} | Virtual: {}", card.GetShortName(), Engine::BoolText(how.virtualDraw));
}

// Removal has two stages. The card leaves CardsInHand at once and is marked; marked cards leave
// MeldsOnHand only when a call asks for it. A null card with that flag set just clears what
// earlier calls marked.
void AIController::RemoveCardFromHand(CardView* card, bool removeCardsThatWereMarkedAsPlayed, bool removeFromValidMelds)
{
    if (card)
    {
        if (std::erase(CardsInHand, card) > 0)
            RegisterCardToBeRemoved(*card);
        Trace("Removed: {} | Card count: {}", card->GetShortName(), HandSize());
        _cardsMarkedForRemoval.push_back(card);
    }
    if (!removeCardsThatWereMarkedAsPlayed)
        return;

    for (CardView* marked : _cardsMarkedForRemoval)
    {
        if (CardUtils::IsRedThree(*marked))
            continue;
        const Rank rank = marked->GetRank();
        std::erase(MeldsOnHand[rank].Cards, marked);
        GamePersistence::SaveMeldOnHand(seat, rank);
        // Checked after the card is erased, so the rank stays playable only while the cards that
        // remain still make a valid meld.
        if (removeFromValidMelds && IsRankValidToBePlayed(rank) && !MeldUtils::IsMeldValid(MeldsOnHand[rank]))
            std::erase(validMeldsInHand, rank);
    }
    _cardsMarkedForRemoval.clear();
}

void AIController::PlayCardOnTableMeld(CardView& card, Rank meldRank)
{
    TableMeld(meldRank).PlayCardOnTable(card, true, this);
    RemoveMarkedCards();
}

// A partnership that has opened passes without counting, unless a complete check is asked for. The
// first argument has no effect.
bool AIController::CheckIfMinimumStartingPlayIsMet(bool, bool completeCheck)
{
    return (!completeCheck && HasOpened()) || GetValidMeldsValue() >= team->minimumPlayValue;
}

CardList AIController::GetDiscardOptions() const
{
    // Sorts a copy, highest points first, so the hand keeps its own order and equal cards keep
    // theirs.
    CardList options = CardsInHand;
    std::ranges::stable_sort(options, std::greater(), &CardView::discardPoints1);
    return options;
}

Team& AIController::RivalTeam() const
{
    return RoundController::Live().GetRivalTeam(team->id);
}

void AIController::StateOnEnterPreDrawEvent()
{
    PlayerController::StateOnEnterPreDrawEvent();
    immediateRival = RoundController::Live().GetImmediateRivalPlayer(seat);
    isHumanPartner = seat == Seat::Top && GameController::Live().isFourPlayerMode;
    DetermineRoundStrategy();
}

void AIController::StateOnEnterDrawEvent()
{
    PlayerController::StateOnEnterDrawEvent();
    if (RoundController::IsRoundOver())
        return;

    ResetTurnVariables();
    _discardBuyAnalysis = AnalyzeDiscardBuy();
    // Three ways on: draw from the stock, ask the human partner before a purchase that goes out,
    // or buy at once with no answer given. When the human is asked, the turn goes on in the
    // handler passed along.
    if (!_discardBuyAnalysis.canBuy || !_mode->ShouldBuyFromDiscard(*this, _discardBuyAnalysis))
        BuyFromStockAndPlay();
    else if (_discardBuyAnalysis.isGoingOutMove && isHumanPartner)
        AskToGoOut(&AIController::ProceedAfterHumanDecision);
    else
        ProceedAfterHumanDecision(std::nullopt);
}

void AIController::ResetTurnVariables()
{
    const PlayerController* partner = RoundController::Live().GetPartner(seat);
    // Stays empty for the human's partner, as a question not yet answered. Other players decide
    // now: a partner with 21 cards allows going out, one with 22 does not, and having no partner
    // allows it.
    if (isHumanPartner)
        _allowedToGoOut.reset();
    else
        _allowedToGoOut = !partner || partner->HandSize() < PartnerHandTooLargeToGoOut;

    ResetValidCardRanks();
    DetermineTurnStrategy();
    _moves.emplace_back("---------------");
}

void AIController::ProceedAfterHumanDecision(Answer answer)
{
    _decisionToGoOutAlreadyMadeOnEarlyDiscardBuy = answer;
    // Only an explicit no turns to the stock. An empty answer does not equal false, so it goes on
    // to buy the pile.
    if (answer == false)
        return BuyFromStockAndPlay();

    Log(LogTypeAI::ShouldBuyDiscard, "BUYING FROM DISCARD, Enough Value for it");
    discardPileValueToRival = 0;
    if (_discardBuyAnalysis.OpensThePartnership())
        ConfirmVirtualDrawFromDiscard();
    else
        BuyFromDiscardRegularlyAndPlay();
    CheckGoingOutDecisionsAndPlayChanges();
}

void AIController::BuyFromStockAndPlay()
{
    // Cards drawn virtually while the pile was weighed must be given back before a real card joins
    // the hand.
    DenyVirtualDrawFromDiscard(true);
    CardView* card = CardsController::Live().DrawStockCardOnBeginningOfTurn(*this);
    // Without a card from the stock there is no play and no discard, so the turn skips
    // BeforeDiscard.
    if (!card)
        return StateManager->SetState(TurnState::AfterDiscard);

    Log(LogTypeAI::TurnStrategy, "Buying from Stock: {}", card->GetShortName());
    AddCardToHand(*card, {.animate = true, .waitForAnimation = true});
    AskToGoOutIfInReach(&AIController::Play_BuyFromStock);
}

void AIController::Play_BuyFromStock(Answer humanGoOutPopupDecision)
{
    // Both a no and an empty decision lead to ordinary play. Only a yes skips it and goes straight
    // to the final play in EndStateDraw.
    if (CheckAllowedToGoOutDecision(humanGoOutPopupDecision) != true)
    {
        SearchAndPlayNaturalsOnLoweredMelds(nullptr);
        // Those plays may already have won the round; returning here leaves the turn state alone.
        if (CheckIfRoundWasWon(true))
            return;
        // Decided after the naturals have gone down, so the policy sees the hand that is left, and
        // before the melds and wilds that follow.
        _mode->DetermineWildPolicy(*this);
        EstablishAndPlayValidMelds();
        SpendWildsIfPolicySaysSo();
    }
    EndStateDraw();
}

void AIController::CheckGoingOutDecisionsAndPlayChanges()
{
    CheckIfCardsAreStillNeededForMandatoryRankPlay();
    AskToGoOutIfInReach(&AIController::Play_BuyDiscardRegularly);
}

void AIController::Play_BuyDiscardRegularly(Answer humanGoOutPopupDecision)
{
    if (CheckAllowedToGoOutDecision(humanGoOutPopupDecision) != true)
    {
        SearchAndPlayNaturalsOnLoweredMelds(_topOfDiscardCard);
        _mode->DetermineWildPolicy(*this);
        PlayAllValidCardRanks(true);
        EstablishAndPlayValidMelds();
        SpendWildsIfPolicySaysSo();
    }
    EndStateDraw();
}

// Both ways of drawing end here. The final plays must come before the state changes, because
// entering BeforeDiscard picks a card from what is still in hand.
void AIController::EndStateDraw()
{
    CheckTreesAndFinalPlay();
    StateManager->SetState(TurnState::BeforeDiscard);
}

void AIController::StateOnEnterBeforeDiscardEvent()
{
    Trace("State: BeforeDiscard");
    PlayerController::StateOnEnterBeforeDiscardEvent();
    // Melding may have emptied the hand, which leaves nothing to choose from; the turn still moves
    // on to AfterDiscard.
    if (!RoundController::IsRoundOver() && !CardsInHand.empty())
        DiscardCard(_mode->DetermineDiscardCard(*this), true);
    StateManager->SetState(TurnState::AfterDiscard);
}

// Returns true when the card has left the hand, be it to the pile or to a meld, and false when the
// discard is refused and the card stays.
bool AIController::DiscardCard(CardView& card, bool waitForAnimation)
{
    const bool legal = CheckFinalPlay(std::array{&card}, {.discarding = true});

    // A last card scores in a meld, and may even make the canasta that going out needs.
    const int onTable = TableMeld(card.GetRank()).Count();
    // Holds when the partnership has no canasta and this card's meld on the table is exactly one
    // card short of one.
    const bool makesFirstCanasta = !HasCanasta() && onTable == MeldUtils::COUNT_FOR_CANASTA - 1;
    // A legal last card needs a table meld of at least MinimumCards to join. One that may not be
    // discarded can still be played if it completes the first canasta.
    if (HandSize() == 1 && (legal ? onTable >= MeldUtils::MinimumCards : makesFirstCanasta))
    {
        PlayCardOnTableMeld(card, card.GetRank());
        return true;
    }
    if (!legal)
    {
        ReportImpededDiscard(card);
        return false;
    }
    PlayerController::DiscardCard(card, waitForAnimation);
    // Marks and clears in one call, so the discarded card also leaves MeldsOnHand, and its rank
    // leaves the valid melds if too little remains.
    RemoveCardFromHand(&card, true, true);
    return true;
}

void AIController::ReportImpededDiscard(const CardView& card) const
{
    namespace Debug = Tessel::Debug;
    Debug::LogError("FINAL PLAY IMPEDING A DISCARD " + LogAI::GetRoundAndTurn());
    Debug::Log("-- Discard Card: " + card.GetShortName());
    for (const CardView* held : CardsInHand)
        Debug::Log("-- OnHand: " + held->GetShortName());
    for (const Meld& meld : MeldsOnHand)
        for (const CardView* held : meld.Cards)
            Debug::Log("-- MeldsOnHand: " + held->GetShortName());
    for (const Meld& meld : team->MeldsOnTable)
        Debug::Log(fmt::format("-- Table: {} : {}", meld.GetRank(), GetCardsCode(meld.Cards)));
    Debug::Log("-- Canasta Locked: " + Engine::BoolText(team->canastaLocked));
    Debug::Log("-- MOVES:");
    for (const std::string& move : _moves)
        Debug::Log(move);
}

void AIController::StateOnEnterAfterDiscardEvent()
{
    PlayerController::StateOnEnterAfterDiscardEvent();
    Trace("State: AfterDiscard");
    // The end of the turn is handed over as a callback, to go with the queued view changes.
    PlayViewChanges([this] { FinishTurn(); });
}

} // namespace Canasta
