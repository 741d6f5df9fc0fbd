// Whether Hard wants the pile. A seed must give the same plays everywhere, so the values are 32-bit floats throughout,
// and the order of their operations matters.
#include "game/ai/strategies/iModeHard.h"

#include "game/ai/strategies/SharedStrategy.h"
#include "game/ai/strategies/Verdict.h"
#include "game/cards/CardUtils.h"
#include "game/flow/Configs.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundScoreController.h"

namespace Canasta::AI_Strategies
{
namespace
{

constexpr auto Buying = LogTypeAI::ShouldBuyDiscard;

constexpr int SmallHand = 3;
constexpr int LargeHand = 13;
constexpr int ModestPile = 7;
constexpr int PlentyOfGoodDiscards = 6;

float DriveOfRound(RoundPhase phase)
{
    switch (phase)
    {
    case RoundPhase::Starting: return -4.0f;
    case RoundPhase::Early: return -1.0f;
    case RoundPhase::Mid_OwnLead: return 2.1f;
    case RoundPhase::Mid_RivalLead: return 2.6f;
    case RoundPhase::Late: return 2.8f;
    case RoundPhase::GoingOut: return 5.0f;
    }
    return 1.0f;
}

float DriveOfGame(GamePhase phase)
{
    switch (phase)
    {
    case GamePhase::StronglyLeading: return 1.2f;
    case GamePhase::StronglyBehind: return -0.5f;
    case GamePhase::AboutToWin: return 1.5f;
    case GamePhase::DeathMatch: return 2.0f;
    default: return 0.0f;
    }
}

// The running estimate of what taking the pile is worth.
class PileAppraisal
{
public:
    // The analysis is held by reference, and AddCard lowers its wildsNeeded, so the caller sees
    // the change. The good discards are counted once, here, from scores that the cards already
    // carry.
    PileAppraisal(const AIController& ai, Analysis_BuyFromDiscard& analysis)
        : _ai(ai), _analysis(analysis), _verdict(ai, Buying), _drive(iModeHard::GetDriveToGoOut(ai)),
          _goodDiscards(static_cast<int>(std::ranges::count_if(ai.CardsInHand, iModeHard::IsGoodDiscard)))
    {
    }

    void AddNeedsOfHand()
    {
        if (_analysis.OpensThePartnership())
        {
            // This assigns instead of adding, so it must run before anything else has gone into
            // the value. A minimum of 120 starts the estimate at 48.
            _value = static_cast<float>(_ai.team->minimumPlayValue) * 0.4f;
            _ai.Log(Buying, "Would break trough Minimal... | Value: {}", _value);
        }
        if (_ai.HandSize() <= SmallHand)
        {
            // One card in hand adds 20, two add 10 and three add nothing.
            Add(30 - 10 * _ai.HandSize());
            _ai.Log(Buying, "Has little cards in hands... | Value: {}", _value);
        }
    }

    void AddCards(CardSpan pile)
    {
        for (const CardView* card : pile)
            AddCard(*card);
        _ai.Log(Buying, "Consideration of cards in the discardPile... | Value: {}", _value);
    }

    // Must follow AddCards, because each wild card found in the pile first lowers the number that
    // the hand has to supply.
    void SubtractWildsNeeded()
    {
        if (!CostsWilds())
            return;
        // Two wild cards needed cost 20 points while they are being saved for canastas, and 10
        // otherwise.
        Add(-_analysis.wildsNeeded * (_ai.saveWildsForCanasta ? 10 : 5));
        _ai.Log(Buying, "Consideration of {} wilds needed and if is saving for canastas... | Value: {}",
                _analysis.wildsNeeded, _value);
    }

    bool IsWorthIt() const
    {
        // The limits are tested from the lowest up, so each later branch sees only values above
        // the one before. Here a hand of 13 or more cards can still take the pile if no wild card
        // is needed.
        if (_value <= 25)
        {
            _verdict.Note("Value of action is too low! (<= 25)");
            return _ai.HandSize() >= LargeHand && _analysis.wildsNeeded == 0;
        }

        const bool delaysFirstCanasta = CostsWilds() && !_ai.HasCanasta();
        if (_value <= 40)
        {
            _verdict.Note("Value of buying from discard is low... (<= 40)");
            // The drive that is tolerated rises with the value: below 3 here, below 4 up to a
            // value of 50, and below 6 up to 65. A player with a drive of 5 therefore refuses a
            // pile worth 45 but may take one worth 60.
            return delaysFirstCanasta ? _verdict.No("NO, Will cost wilds and is canasta locked")
                                      : IsWorthItBelowDrive(3);
        }
        if (_value <= 50)
        {
            _verdict.Note("Value of buying from discard is low... (<= 50)");
            return delaysFirstCanasta ? _verdict.No("NO, Will cost wilds, isn't minimum locked and is canasta locked")
                                      : IsWorthItBelowDrive(4);
        }
        if (_value <= 65)
        {
            _verdict.Note("Value of buying from discard is middling... (<= 65)");
            // From above 50 on, lacking a canasta no longer rules out spending wild cards; a
            // canasta that is ready still does.
            return IsWorthItBelowDrive(6);
        }
        return true;
    }

private:
    void Add(int points) { _value += static_cast<float>(points); }
    bool CostsWilds() const { return _analysis.wildsNeeded >= 1; }

    void AddCard(const CardView& card)
    {
        // Only black threes get here, since ShouldBuyFromDiscard has returned before the appraisal
        // if the pile holds a red one. When the round is going out, a black three is valued like
        // any other natural.
        if (card.GetRank() == Rank::Three && _ai.roundPhase != RoundPhase::GoingOut)
            return Add(ValueOfSafeDiscard());

        Add(RoundScoreController::GetCardValue(card));
        if (!CardUtils::IsWildCard(card))
            return AddFitOfNatural(card);
        Add(iModeHard::BUY_DISCARD_WILD_BONUS);
        --_analysis.wildsNeeded;
    }

    int ValueOfSafeDiscard() const
    {
        // No good discard makes the three worth 40, one to five make it worth 10, and from six on
        // it counts as a burden of 5.
        if (_goodDiscards == 0)
            return iModeHard::BLACK_THREE_VALUE_NEEDED;
        return _goodDiscards < PlentyOfGoodDiscards ? iModeHard::BLACK_THREE_VALUE_REGULAR : -5;
    }

    // A card gains by each one that it would join, but a stray one is a burden to a player who wants to go out.
    void AddFitOfNatural(const CardView& card)
    {
        const Rank rank = card.GetRank();
        const int points = RoundScoreController::GetCardValue(card);
        // Cards drawn only virtually are taken off, so that they do not count as company that the
        // hand already had.
        const int inHand = _ai.MeldsOnHand[rank].Count() - SharedStrategy::CountOfRank(_ai.cardsVirtuallyDrawn, rank);
        const int onTable = _ai.TableMeld(rank).Count();

        // A card of 10 points with two of its rank in hand and three on the table gains 50 here,
        // on top of its own 10. For a player going out with a drive of 5 and some good discard,
        // the same card costs 12.5 when it would be alone and 5 when it would make a pair. With
        // exactly two in hand and none on the table, it changes nothing.
        if (!iModeHard::ShouldPrioritizeGoingOut(_ai) || _goodDiscards == 0 || onTable > 0 || inHand > 2)
            Add(points * (onTable + inHand));
        else if (inHand < 2)
            _value += _drive * static_cast<float>(points) * (inHand == 1 ? -0.1f : -0.25f);
    }

    bool IsWorthItBelowDrive(float threshold) const
    {
        if (CostsWilds() && !_ai.canastaReady.empty())
            return _verdict.No("NO, Will cost wilds and has a canasta ready to go");
        if (_drive >= threshold)
            return _verdict.No("NO, Best be thinking about going out");
        return _verdict.Yes("checks failed, default behaviour:");
    }

    const AIController& _ai;
    Analysis_BuyFromDiscard& _analysis;
    const Verdict _verdict;
    const float _drive;
    const int _goodDiscards;
    float _value = 0;
};

// A low minimum is soon met anyway, so a modest pile does not pay for showing two melds.
bool OpeningCostsTooMuch(const AIController& ai, CardSpan pile)
{
    return ai.team->minimumPlayValue <= Configs::Rules().firstMinimalMeldingPoints && ai.validMeldsInHand.size() >= 2 &&
           std::ssize(pile) <= ModestPile;
}

} // namespace

bool iModeHard::GameIsAboutToEnd(const AIController& ai)
{
    using enum GamePhase;
    return ai.gamePhase == AboutToWin || ai.gamePhase == AboutToLose || ai.gamePhase == DeathMatch;
}

bool iModeHard::ShouldPrioritizeGoingOut(const AIController& ai)
{
    // The comparison relies on the phases being declared in the order in which a round advances.
    return ai.roundPhase == RoundPhase::GoingOut || (ai.roundPhase >= RoundPhase::Mid_OwnLead && GameIsAboutToEnd(ai));
}

float iModeHard::GetDriveToGoOut(const AIController& ai)
{
    // The floor keeps early phases from giving a negative drive, which would turn the penalty for
    // stray cards into a gain. Starting with DeathMatch gives -4 + 2 = -2, raised to 1; GoingOut
    // with DeathMatch gives the highest, 7.
    return std::max(DriveOfRound(ai.roundPhase) + DriveOfGame(ai.gamePhase), 1.0f);
}

bool iModeHard::ShouldBuyFromDiscard(AIController& ai, Analysis_BuyFromDiscard& analysis)
{
    const Verdict verdict(ai, Buying);
    verdict.Note("(HARD) Calculating if should buy from discard...");
    if (!ai.HasOpened() && ai.team->minimumPlayValue == Configs::Rules().thirdMinimalMeldingPoints)
        return verdict.Yes("YES, would break trough the third minimal barrier!");

    const CardList& pile = CardsController::GetDiscardPileController().GetDiscardPileCards();
    PileAppraisal appraisal(ai, analysis);
    appraisal.AddNeedsOfHand();
    // Asked before the red three is looked for, so a modest pile is declined here even if it holds
    // one.
    if (OpeningCostsTooMuch(ai, pile))
        return verdict.No("Don't break minimum with more than 1 meld on first minimum value, unless discard is frozen "
                          "or with a lot of cards");
    if (std::ranges::any_of(pile, [](const CardView* card) { return CardUtils::IsRedThree(*card); }))
        return true;

    appraisal.AddCards(pile);
    appraisal.SubtractWildsNeeded();
    // The value limits judge only a player who has opened. Before that, a pile that got past the
    // checks above is taken whatever its value.
    return ai.HasOpened() ? appraisal.IsWorthIt() : verdict.Yes("Break Minimum!");
}

} // namespace Canasta::AI_Strategies
