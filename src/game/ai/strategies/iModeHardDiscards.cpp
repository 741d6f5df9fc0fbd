// What Hard throws away: the shared scores, corrected by what it has seen of the next rival, and then baits, black
// threes and the freezing of the pile.
#include "game/ai/AIController.h"
#include "game/ai/strategies/SharedStrategy.h"
#include "game/ai/strategies/iModeHard.h"
#include "game/cards/MeldUtils.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundScoreController.h"

namespace Canasta::AI_Strategies
{
namespace
{

using SharedStrategy::CountOfRank;

constexpr auto Discarding = LogTypeAI::Discard;

// Far above the other scores, 9999 for a three included, so that a bait comes out as the best
// discard.
constexpr int BaitPoints = 99999;
constexpr int ReservePoints = 9999;
constexpr int NegligiblePile = 20;
constexpr int PileWorthBreakingThreeOfAKind = 150;
constexpr int TerribleDiscard = -70;

CardList SeenCardsOfRival(const AIController& ai)
{
    return CardsWhere(ai.immediateRival->CardsInHand, &CardView::visibleToPlayers);
}

// ---- Baits: discarding one of several equal cards tempts the rival to discard that rank too.

struct BaitKind
{
    int naturals;
    int cardValue;

    bool operator==(const BaitKind&) const = default;
};

constexpr BaitKind FreeBait{4, 5};
// These cost more, and are only for a player who is far behind. The cheapest comes first.
constexpr std::array DesperateBaits{BaitKind{4, 10}, BaitKind{5, 5}, BaitKind{5, 10}, BaitKind{3, 5}, BaitKind{3, 10}};

// A bait has to look like an ordinary first discard of its rank: the player has not thrown one
// before, neither side has it on the table, and it is not needed for a canasta that is ready.
bool MayBaitWith(const AIController& ai, Rank rank)
{
    return ai.discardedCards[rank] == 0 && !ai.TableMeld(rank).HasCards() &&
           !ai.immediateRival->team->MeldsOnTable[rank].HasCards() && std::ranges::count(ai.canastaReady, rank) == 0;
}

// A watchful rival is not fooled by cards that it saw being picked up.
BaitKind KindOfBait(const AIController& ai, const Meld& meld)
{
    const bool watchful = ai.immediateRival->IsHuman() || ai.immediateRival->difficulty == Difficulty::Hard;
    // Against a watchful rival, four naturals of which one has been seen count as three. A meld of
    // the kind {4, 5} then becomes {3, 5}, which is no longer a free bait.
    const auto counts = [watchful](const CardView* card) {
        return !CardUtils::IsWildCard(*card) && !(watchful && card->visibleToPlayers);
    };
    return {static_cast<int>(std::ranges::count_if(meld.Cards, counts)), CardValuesPerRank[meld.GetRank()]};
}

CardView* LeastSecretNatural(const Meld& meld)
{
    // There must be a natural, or back() has nothing to answer. FindBait ensures it by calling
    // only for kinds in DesperateBaits, which have at least three.
    const CardList naturals = MeldUtils::GetNaturalCards(meld.Cards);
    // A card that everybody has seen gives away the least; without one, the last natural serves.
    const auto seen = std::ranges::find_if(naturals, &CardView::visibleToPlayers);
    return seen != naturals.end() ? *seen : naturals.back();
}

int BaitValue(const AIController& ai)
{
    return ai.discardPileValueToRival - (iModeHard::GameIsAboutToEnd(ai) ? 60 : 0) -
           (ai.roundPhase >= RoundPhase::Mid_OwnLead ? 35 : 0);
}

CardView* FindBait(const AIController& ai)
{
    CardView* bait = nullptr;
    // Starting at the end makes the first kind found acceptable. After that an earlier place in
    // the array wins, and on a tie the rank visited later replaces the one before.
    auto bestKind = DesperateBaits.end();
    for (const Rank rank : CanastaRanks)
    {
        const Meld& meld = ai.MeldsOnHand[rank];
        if (!meld.HasCards() || !MayBaitWith(ai, rank))
            continue;
        const BaitKind kind = KindOfBait(ai, meld);
        // A free bait ends the search at once, in whatever phase the game is, even if a desperate
        // one has been noted already.
        if (kind == FreeBait)
            return meld.Cards.front();
        // Breaking up three of a kind also needs a bait value of 150. From Mid_OwnLead on 35 is
        // taken off, so a pile value of 180 falls short at 145 and 185 just suffices.
        if (ai.gamePhase != GamePhase::StronglyBehind ||
            (kind.naturals == 3 && BaitValue(ai) < PileWorthBreakingThreeOfAKind))
            continue;

        // Of two baits of a kind, the lower rank is taken.
        if (const auto found = std::ranges::find(DesperateBaits, kind);
            found != DesperateBaits.end() && found <= bestKind)
        {
            bestKind = found;
            bait = LeastSecretNatural(meld);
        }
    }
    return bait;
}

void CheckForPossibleBaits(const AIController& ai, CardList& options)
{
    if (CardView* bait = ai.roundPhase < RoundPhase::Late ? FindBait(ai) : nullptr)
    {
        bait->discardPoints1 = BaitPoints;
        // The list was made from the old scores, so it is fetched again for the bait to take its
        // place in front.
        options = ai.GetDiscardOptions();
    }
}

// A black three blocks the pile for a turn, so it is spared for when that is worth something and nothing else is safe.
void EvaluateBackThreesAsDiscard(const AIController& ai, CardList& options)
{
    const CardList& threes = ai.MeldsOnHand[Rank::Three].Cards;
    if (threes.empty())
        return;

    // Read after any bait has been set: a bait's score is above zero, so the black threes are then
    // spared.
    const int best = options.front()->discardPoints1;
    // With a best score of -30 and a pile worth 60 to the rival, a three is spent. It is spared if
    // the pile is worth 20 or less, or if the best score is 0 and the pile is frozen for the
    // rivals.
    const bool spared =
        best > 0 || ai.discardPileValueToRival <= NegligiblePile || (best == 0 && ai.IsDiscardPileFrozenForThem());
    ai.Log(Discarding, "Should spare black threes: {}", Engine::BoolText(spared));
    for (CardView* three : threes)
    {
        // IsGoodDiscard accepts the three in both cases: a spared one by this positive score, a
        // spent one by its discardPoints1.
        three->discardPoints0 = spared ? ReservePoints : -ReservePoints;
        if (!spared)
            three->discardPoints1 = SharedStrategy::DISCARD_THREE;
    }
    if (!spared)
        options = ai.GetDiscardOptions();
}

CardView& CheapestEqualOf(CardView& best, CardSpan options)
{
    CardView* cheapest = &best;
    // Only cards equal in both scores compete, so this never gives up a better discard. It merely
    // throws away fewer points.
    for (CardView* card : options)
        if (card->discardPoints1 == best.discardPoints1 && card->discardPoints2 == best.discardPoints2 &&
            RoundScoreController::GetCardValue(*card) < RoundScoreController::GetCardValue(*cheapest))
            cheapest = card;
    return *cheapest;
}

// ---- Three reasons to freeze the pile. Each answers the wild card to do it with, or null.

CardView* AskForWildDiscard(const AIController& ai, const CardView& best, std::string_view situation)
{
    CardView* wild = SharedStrategy::GetWildDiscard(ai, best);
    if (wild)
        ai.Log(Discarding, "YES, either has a two or situation is {} enough for a joker", situation);
    else
        ai.Log(Discarding, "NO, does not have a two and discard situation is not bad enough for a joker");
    return wild;
}

CardView* FreezeForWantOfSafeDiscard(const AIController& ai, const CardView& best)
{
    // The wild card is considered only when even the best discard scores below zero and the
    // partnership already has a canasta.
    if (ai.IsDiscardPileFrozenForThem() || best.discardPoints1 >= 0 || !ai.HasCanasta())
        return nullptr;

    ai.Log(Discarding, "(HARD) No great discard option and pile not frozen for them, use a wild to freeze the pile?");
    // Without wild cards to spare, the best discard must score below -70; exactly -70 is not
    // enough.
    if (ai.HaveWildsToSpareConsideringReadies() || best.discardPoints1 < TerribleDiscard)
    {
        ai.Log(Discarding, "Does not compromise canasta readies OR discard options are really bad...?");
        if (CardView* wild = AskForWildDiscard(ai, best, "bad"))
            return wild;
    }
    ai.Log(Discarding, "NO, compromises canasta readies or its better to just discard a bad card anyway");
    return nullptr;
}

CardView* FreezeToLevelTheOdds(const AIController& ai, const CardView& best)
{
    // Until the partnership has its first canasta, a wild card is dearer, so the pile must be
    // worth 65 to the rival instead of 40.
    if (!ai.HaveWildsToSpareConsideringReadies() || ai.IsDiscardPileFrozenForThem() || !ai.IsDiscardPileFrozenForUs() ||
        ai.discardPileValueToRival < (ai.HasCanasta() ? 40 : 65))
        return nullptr;

    ai.Log(Discarding,
           "(HARD) Discard is frozen for us and not for them, also should have wilds to spare, discard wild?");
    return AskForWildDiscard(ai, best, "bad");
}

int CountTrapGroups(const AIController& ai, int cardsInGroup)
{
    const auto isTrap = [](const CardView* card) { return card->markedForSneakyPlay && !card->visibleToPlayers; };
    // Counts ranks, not cards: a rank with three hidden trap cards is still one group.
    return static_cast<int>(std::ranges::count_if(CanastaRanks, [&](Rank rank) {
        return std::ranges::count_if(ai.MeldsOnHand[rank].Cards, isTrap) >= cardsInGroup;
    }));
}

// Not above zero: what the partnership loses by a frozen pile and a wild card less.
float HandicapOfFreezing(const AIController& ai, bool wildRich)
{
    const float haste = iModeHard::GameIsAboutToEnd(ai) ? -80.0f : 0.0f;
    // A minimum of 90 gives 90 / -0.75 = -120, so a higher minimum makes freezing harder to
    // justify.
    if (!ai.HasOpened())
        return haste + static_cast<float>(ai.team->minimumPlayValue) / -0.75f;
    return ai.HasCanasta() ? haste : haste - (wildRich ? 120.0f : 70.0f);
}

CardView* FreezeToSpringTraps(const AIController& ai, const CardView& best)
{
    if (CardsController::Live().IsDiscardPileFrozen() || ai.roundPhase == RoundPhase::GoingOut ||
        !ai.HaveWildsToSpareConsideringReadies())
        return nullptr;

    // With the pile open to the partnership and two wild cards available, a single hidden card
    // makes a group; otherwise it takes a pair. HandicapOfFreezing asks more in return while there
    // is no canasta.
    const bool wildRich = !ai.IsDiscardPileFrozenForUs() && ai.GetAvailableWildCardCount() >= 2;
    const int cardsInGroup = wildRich ? 1 : 2;
    // Two hidden pairs and a pile worth 40 gain 2 * 2 * 40 = 160, which outweighs a handicap of
    // 70. Two single cards in the wild-rich case gain 80, which does not outweigh 120.
    const int gain = CountTrapGroups(ai, cardsInGroup) * cardsInGroup * ai.discardPileValueToRival;
    if (HandicapOfFreezing(ai, wildRich) + static_cast<float>(gain) <= 0)
        return nullptr;

    ai.Log(Discarding, "(HARD) should freeze pile in order to use sneaky traps?");
    return AskForWildDiscard(ai, best, "good");
}

} // namespace

int iModeHard::GetGeneralDiscardPileValueToRival(const AIController& ai)
{
    const CardList seen = SeenCardsOfRival(ai);
    int total = 0;
    for (const CardView* card : CardsController::GetDiscardPileController().GetDiscardPileCards())
    {
        const int value = RoundScoreController::GetCardValue(*card);
        if (CardUtils::IsWildCard(*card))
            total += value + BUY_DISCARD_WILD_BONUS;
        else if (card->GetRank() == Rank::Three && ai.roundPhase != RoundPhase::GoingOut)
            total += value * 2;
        else
            total += value * (1 + CountOfRank(seen, card->GetRank()));
    }
    return total;
}

CardList iModeHard::EvaluateDiscardOptions(AIController& ai)
{
    // Must be refreshed before the scoring, which calls back into EvaluateCardAsDiscard, where
    // this list is read.
    _visibleOnRivalHands = SeenCardsOfRival(ai);
    CardList options = SharedStrategy::EvaluateDiscardOptions(ai, *this);
    CheckForPossibleBaits(ai, options);
    // Comes last because it compares the threes with the best discard, bait included.
    EvaluateBackThreesAsDiscard(ai, options);
    return options;
}

void iModeHard::EvaluateCardAsDiscard(AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                                      const PerRank<Meld>& playerMelds)
{
    // The shared scores must be written first, as the corrections below are subtracted from them.
    // Jokers, twos and threes keep them unchanged.
    SharedStrategy::EvaluateBasicDiscardPoints(ai, card, rivalMelds, playerMelds);
    const Rank rank = card.GetRank();
    if (CardUtils::IsJokerDeuceOrThree(rank))
        return;
    // A slight reluctance to part with aces early on, which matters only between cards with the
    // same discardPoints1.
    card.discardPoints2 = rank == Rank::Ace && ai.roundPhase <= RoundPhase::Mid_OwnLead ? -1 : 0;

    PlayerController& rival = *ai.immediateRival;
    const int seen = CountOfRank(_visibleOnRivalHands, rank);
    if (seen >= 2)
    {
        // With that pair the rival can take the pile, whatever it has thrown away before.
        card.discardPoints1 -= seen * RoundScoreController::GetCardValue(card) + ai.discardPileValueToRival;
        // This writes to the rival's own record, so the rank's earlier discards stay forgotten in
        // later scorings too.
        rival.discardedCards[rank] = 0;
        return;
    }

    // The cards that the rival holds unseen. The subtraction needs the list to match the rival's
    // present hand, hence the refresh at the start of the scoring.
    const int unseen = rival.HandSize() - static_cast<int>(_visibleOnRivalHands.size());
    card.discardPoints2 += SharedStrategy::GetPointsForRivalDiscards(ai, card);
    // With one card of the rank seen, each unseen card might be its partner, so eight of them cost
    // 8 points. With none seen, a small hand is merely a tie-break in favour: two unseen cards add
    // 3, and five or more add nothing.
    if (seen == 1)
        card.discardPoints1 -= unseen;
    else
        card.discardPoints2 += std::max(5 - unseen, 0);
}

CardView& iModeHard::DetermineDiscardCard(AIController& ai)
{
    const CardList options = EvaluateDiscardOptions(ai);
    // The reference is to the card itself and not to an entry of the list, so it can be answered
    // after the list is gone.
    CardView& best = CheapestEqualOf(SharedStrategy::GetNaturalBestDiscardCard(ai, options), options);
    ai.Log(Discarding, "Discard Card: {} | pts1: {} | pts2: {}", best.GetShortName(), best.discardPoints1,
           best.discardPoints2);

    if (ai.GetAvailableWildCardCount() > 0)
        for (const auto freeze : {FreezeForWantOfSafeDiscard, FreezeToLevelTheOdds, FreezeToSpringTraps})
            if (CardView* wild = freeze(ai, best))
                return *wild;
    return best;
}

} // namespace Canasta::AI_Strategies
