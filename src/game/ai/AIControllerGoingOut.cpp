// Nobody goes out without a canasta, and the human's partner asks first. A play that leaves a single card counts as
// going out, since that card must be discarded.
#include "Tessel/diagnostics/Debug.h"
#include "game/ai/AIController.h"
#include "game/ai/GoingOutPreview.h"
#include "game/cards/MeldUtils.h"
#include "game/flow/Configs.h"
#include "game/presentation/Presentation.h"

namespace Canasta
{

bool AIController::CheckFinalAddTableLastMinute(Rank meldRank)
{
    return HandSize() > 2 || MayGoOutWith(meldRank);
}

bool AIController::CheckFinalPlayLastMinute(Rank meldRank, int reductions)
{
    return HandSize() - reductions - MeldsOnHand[meldRank].Count() > 1 || MayGoOutWith(meldRank);
}

bool AIController::MayGoOutWith(Rank meldRank)
{
    return goingOutGuaranteed || (!IsForbiddenToGoOut() && (HasCanasta() || CheckPossibleCombinedCanasta(meldRank)));
}

// The play may never be made, so the partnership stays locked until the seventh card is on the table.
bool AIController::CheckPossibleCombinedCanasta(Rank meldRank)
{
    const Meld& onTable = TableMeld(meldRank);
    const Meld& inHand = MeldsOnHand[meldRank];
    const int cards = onTable.Count() + inHand.Count();
    const int wilds = MeldUtils::GetWildCardsCount(onTable.Cards) + MeldUtils::GetWildCardsCount(inHand.Cards);
    if (cards < MeldUtils::COUNT_FOR_CANASTA || cards <= 2 * wilds)
        return false;

    for (CardView* card : inHand.Cards)
        card->clearToPlayOnTable = true;
    return true;
}

// A last wild card is worth more in a meld than on the pile, and black threes can be melded only now, in going out.
void AIController::CheckTreesAndFinalPlay()
{
    if (HandSize() == 1 && CardUtils::IsWildCard(*CardsInHand.front()))
        return TryToSpendRemainingWildCardsOnTableMelds(true, false);

    Meld& threes = MeldsOnHand[Rank::Three];
    if (IsForbiddenToGoOut() || threes.Count() < MeldUtils::MinimumCards)
        return;
    const int others = HandSize() - GetAvailableWildCardCount() - threes.Count();
    if (others > 1 || !(HasCanasta() || threes.IsCanasta()))
        return;

    TryToSpendRemainingWildCardsOnTableMelds(true, false);
    if (HandSize() - threes.Count() <= 1)
        threes.PlayMeldInHand(*this);
}

bool AIController::ShouldAskPartnerAboutGoingOut() const
{
    return isHumanPartner && Configs::Preferences().askToGoOut &&
           _decisionToGoOutAlreadyMadeOnEarlyDiscardBuy != false && ForeseesGoingOut(MeldsOnHand, *team);
}

// A new game may take the round away while the question is open.
void AIController::AskToGoOut(Continuation next)
{
    const auto goOn = [self = Engine::Handle(this), next](Answer answer) {
        if (self)
            std::invoke(next, *self, answer);
    };
    Presentation::Popups().DisplayMessageYesOrNo(MessageYesNo::CanGoOut, goOn);
}

// An answer given before the draw stands for the whole turn. A new question waits until the draw has been seen.
void AIController::AskToGoOutIfInReach(Continuation next)
{
    if (!_decisionToGoOutAlreadyMadeOnEarlyDiscardBuy.has_value() && ShouldAskPartnerAboutGoingOut())
        PlayViewChanges([this, next] { AskToGoOut(next); });
    else
        std::invoke(next, *this, _decisionToGoOutAlreadyMadeOnEarlyDiscardBuy);
}

AIController::Answer AIController::CheckAllowedToGoOutDecision(Answer answer)
{
    if (!isHumanPartner)
        return std::nullopt;
    _allowedToGoOut = answer;
    if (answer == true)
        ForceGoingOutAfterAsking();
    return answer;
}

void AIController::ForceGoingOutAfterAsking()
{
    Log(LogTypeAI::GameStrategy, "FORCE GOING OUT! cards: {}", GetCardsCode(CardsInHand));
    goingOutGuaranteed = true;
    spendWildsImmediately = true;
    roundPhase = RoundPhase::GoingOut;

    for (const Rank rank : NaturalRanks)
    {
        Meld& meld = MeldsOnHand[rank];
        const bool joinsTable = TableMeld(rank).HasCards();
        if (meld.Count() < (joinsTable ? 1 : MeldUtils::MinimumNaturals))
            continue;
        if (!joinsTable && meld.Count() < MeldUtils::MinimumCards)
            TryToIncludeWildCardInMeld(meld, {.handMeld = true});
        SetRankAsValidToBePlayed(rank);
    }
    PlayAllValidCardRanks();
    TryToMakeCanastasWithAvailableWilds(true);
    PlayAllValidCardRanks();
    TryToSpendRemainingWildCardsOnTableMelds(true, false);
    PlayAllValidCardRanks();

    if (HandSize() > 1)
    {
        Tessel::Debug::LogError("FORCE GOING OUT FAILED, CARDS STILL ON HANDS: ");
        for (const CardView* card : CardsInHand)
            Tessel::Debug::Log("-- " + card->GetShortName());
    }
    CheckIfRoundWasWon(false);
}

} // namespace Canasta
