#include "game/cards/MeldUtils.h"

#include "Tessel/diagnostics/Debug.h"
#include "game/cards/Team.h"
#include "game/debug/Loggy.h"
#include "game/players/PlayerController.h"
#include "game/presentation/Presentation.h"
#include "game/round/CardsController.h"
#include "game/round/DiscardPileController.h"
#include "game/round/RoundController.h"

namespace Canasta::MeldUtils
{
namespace
{

using Presentation::Refuse;

bool IsWild(const CardView* card)
{
    return CardUtils::IsWildCard(*card);
}

struct Makeup
{
    int naturals;
    int wilds;
};

Makeup MakeupOf(CardSpan cards, CardSpan more = {})
{
    return {GetNaturalCardsCount(cards) + GetNaturalCardsCount(more),
            GetWildCardsCount(cards) + GetWildCardsCount(more)};
}

bool CheckWildCards(Makeup makeup)
{
    if (makeup.wilds > makeup.naturals)
        return Refuse(MessageOK::InvalidMeld_NumberOfWilds1);
    return makeup.wilds <= MaximumWildCards || Refuse(MessageOK::InvalidMeld_NumberOfWilds2);
}

bool RefuseFrozenPile(const PlayerController& player, MessageOK onceOpened)
{
    return Refuse(player.team->startingPlayLocked ? MessageOK::DiscardFrozen_StartingPlayLocked : onceOpened);
}

// The pile is given for every play of a turn whose draw was the pile. Only the play that holds its top card takes it,
// and only that play answers to a frozen pile's rules. In play the turn's later plays find the pile taken, and so no
// longer frozen, or on trial, which counts it as not frozen; a turn restored from a save that recorded the buy but left
// the rest of the pile on the table finds it frozen still, and its later plays are judged as after a stock draw too.
bool TakesPile(CardSpan cards, const DiscardPileController* discardPile)
{
    const CardView* top = discardPile ? discardPile->GetTopDiscardCard() : nullptr;
    return top && Contains(cards, top);
}

// While the pile is frozen for the side, a meld that takes from it needs three naturals of its own.
bool MayTakeFrozenPile(CardSpan cards, const DiscardPileController* discardPile)
{
    const PlayerController& player = RoundController::CurrentPlayer();
    if (TakesPile(cards, discardPile) && player.IsDiscardPileFrozenForUs() &&
        GetNaturalCardsCount(cards) < MinimumCards)
        return RefuseFrozenPile(player, MessageOK::DiscardFrozen_NewMeldNeedsToBeNatural);
    return true;
}

// Everything that a new meld must satisfy but the going-out rule.
bool CheckNewMeld(CardSpan cards, const DiscardPileController* discardPile, bool throwLogs)
{
    if (CardUtils::IsWildCard(GetNaturalCardsRank(cards)))
        return false;

    const auto passed = [throwLogs](int check) {
        if (throwLogs)
            Loggy::Mechanic("IsNewMeldValid: {}", check);
    };
    passed(1);
    if (throwLogs)
        for (const CardView* card : cards)
            Loggy::Mechanic("card in meld: {}", card->GetShortName());

    if (!MayTakeFrozenPile(cards, discardPile))
        return false;
    passed(2);
    const auto [naturals, wilds] = MakeupOf(cards);
    if (naturals + wilds < MinimumCards)
        return Refuse(MessageOK::InvalidMeld_NumberOfCards);
    passed(3);
    if (naturals < MinimumNaturals)
        return Refuse(MessageOK::InvalidMeld_NumberOfWilds3);
    passed(4);
    if (wilds > naturals)
        return Refuse(MessageOK::InvalidMeld_NumberOfWilds1);
    passed(5);
    if (wilds > MaximumWildCards)
        return Refuse(MessageOK::InvalidMeld_NumberOfWilds2);
    passed(6);
    return true;
}

void ReportSecondMeldOfRank(const CardView& addition, const Meld& meld, const PlayerController& player)
{
    const Meld& onTable = player.team->MeldsOnTable[meld.GetRank()];
    Tessel::Debug::LogError(
        fmt::format("{} | Creating meld on hand but it already exists on table: {} trying to add: {}", player.seat,
                    meld.GetRank(), addition.GetShortName()));
    if (&meld == &onTable)
        Tessel::Debug::Log("Same meld....");
    Tessel::Debug::Log("Table: " + GetCardsCode(onTable.Cards));
    Tessel::Debug::Log("Hand: " + GetCardsCode(player.MeldsOnHand[meld.GetRank()].Cards));
}

void LogTooManyWildCards(Makeup makeup, const Meld& base, const Meld& onTable)
{
    Loggy::Mechanic("wildCardsCount > naturalCardsCount");
    Loggy::Mechanic("meldRank: {}", onTable.GetRank());
    Loggy::Mechanic("nat: {}", makeup.naturals);
    Loggy::Mechanic("wilds: {}", makeup.wilds);
    Loggy::Mechanic("meldCount: {}", base.Count());
    Loggy::Mechanic("Hand: {}", GetCardsCode(onTable.Cards));
}

} // namespace

Rank GetNaturalCardsRank(CardSpan cards)
{
    if (const auto natural = std::ranges::find_if_not(cards, IsWild); natural != cards.end())
        return (*natural)->GetRank();
    return cards.empty() ? Rank::Joker : cards.back()->GetRank();
}

int GetNaturalCardsCount(CardSpan cards)
{
    return static_cast<int>(cards.size()) - GetWildCardsCount(cards);
}

int GetWildCardsCount(CardSpan cards)
{
    return static_cast<int>(std::ranges::count_if(cards, IsWild));
}

bool HasWildCard(CardSpan cards)
{
    return std::ranges::any_of(cards, IsWild);
}

CardList GetNaturalCards(CardSpan cards)
{
    return CardsWhere(cards, std::not_fn(IsWild));
}

CardList GetWildCards(CardSpan cards)
{
    return CardsWhere(cards, IsWild);
}

int GetClearedToPlayCount(CardSpan cards)
{
    return static_cast<int>(std::ranges::count_if(cards, &CardView::clearToPlayOnTable));
}

bool IsLegalTableMeld(CardSpan cards, Rank rank)
{
    const auto fits = [rank](const CardView* card) {
        return IsWild(card) || (card->GetRank() == rank && !CardUtils::IsRedThree(*card));
    };
    const auto [naturals, wilds] = MakeupOf(cards);
    return std::ssize(cards) >= MinimumCards && wilds <= std::min(naturals, MaximumWildCards) &&
           std::ranges::all_of(cards, fits);
}

bool AreCardsAValidMeld(CardSpan cards, const DiscardPileController* discardPile, bool throwLogs)
{
    const bool valid = CheckNewMeld(cards, discardPile, throwLogs) &&
                       RoundController::CurrentPlayer().CheckFinalPlay(cards, {.collectFromDiscard = discardPile});
    if (valid && throwLogs)
        Loggy::Mechanic("IsNewMeldValid: 7");
    return valid;
}

bool IsMeldValid(const Meld& meld, bool throwLogs)
{
    return AreCardsAValidMeld(meld.Cards, nullptr, throwLogs);
}

bool IsValidCanasta(CardSpan cards)
{
    return CheckCanastaCount(cards) && AreCardsAValidMeld(cards, nullptr);
}

bool IsMeldValidWithAddition(CardView& addition, const Meld& meld, bool onHand, const DiscardPileController* discard,
                             bool canastaGuarantee)
{
    PlayerController& player = RoundController::CurrentPlayer();
    const Meld& onTable = player.team->MeldsOnTable[meld.GetRank()];
    if (onHand && onTable.HasCards())
        ReportSecondMeldOfRank(addition, meld, player);

    const std::array added{&addition};
    const Meld& base = onHand ? meld : onTable;
    const Makeup makeup = MakeupOf(base.Cards, added);
    if (makeup.wilds > makeup.naturals)
        LogTooManyWildCards(makeup, base, onTable);
    if (!CheckWildCards(makeup))
        return false;
    if (!IsWild(&addition) && addition.GetRank() != meld.GetRank())
        return Refuse(MessageOK::InvalidMeld_InadequateRank);
    return player.CheckFinalPlay(added,
                                 {.meld = &meld, .collectFromDiscard = discard, .canastaGuarantee = canastaGuarantee});
}

bool TryToCreateNewMeldOnTable(CardSpan cards, const DiscardPileController* discardPile)
{
    PlayerController& player = RoundController::CurrentPlayer();
    const Rank rank = GetNaturalCardsRank(cards);
    if (CardUtils::IsWildCard(rank))
        return false;
    Meld& target = player.team->MeldsOnTable[rank];
    const Meld* joined = target.HasCards() ? &target : nullptr;

    // Cards of a rank that the side has laid make its meld bigger, and are judged as the meld that they make. Taking
    // the pile keeps its own rules, which ask the same of the cards whether the side has the meld or not. The turn's
    // later plays are judged as after a draw from the stock.
    const bool shaped = joined && !TakesPile(cards, discardPile)
                            ? CheckWildCards(MakeupOf(target.Cards, cards))
                            : CheckNewMeld(cards, discardPile, false) && CheckWildCards(MakeupOf(target.Cards, cards));
    if (!shaped || !player.CheckFinalPlay(cards, {.meld = joined, .collectFromDiscard = discardPile}))
        return false;
    PlayCardsToMeld(target, cards, rank);
    return true;
}

bool TryMeldCards(CardSpan currentSelection, const Meld* tapped, const DiscardPileController* discardPile)
{
    PlayerController& player = RoundController::CurrentPlayer();
    if (TakesPile(currentSelection, discardPile) && player.IsDiscardPileFrozenForUs())
        return RefuseFrozenPile(player, MessageOK::DiscardFrozen_CannotMeldIntoExisting);

    Rank rank = GetNaturalCardsRank(currentSelection);
    if (CardUtils::IsWildCard(rank))
    {
        if (!tapped)
            return Refuse(MessageOK::InvalidMeld_NumberOfWilds1);
        rank = tapped->GetRank();
    }

    Meld& target = player.team->MeldsOnTable[rank];
    if (!target.HasCards() && std::ssize(currentSelection) < MinimumCards)
        return Refuse(MessageOK::InvalidMeld_NumberOfCards);
    if (!CheckWildCards(MakeupOf(target.Cards, currentSelection)))
        return false;
    if (!target.HasCards())
        return Refuse(MessageOK::InvalidMeld_InadequateRank);
    if (!player.CheckFinalPlay(currentSelection, {.meld = &target, .collectFromDiscard = discardPile}))
        return false;
    PlayCardsToMeld(target, currentSelection, rank);
    return true;
}

void PlayCardsToMeld(Meld& meld, CardSpan cards, Rank meldRank)
{
    meld.SetRank(meldRank);
    for (CardView* card : cards)
        meld.PlayCardOnTable(*card, card == cards.back());
    CardsController::Live().SaveLastHumanMove(cards);
}

void LayDownRedThree(CardView& card, PlayerController& player, bool persistenceLoading)
{
    player.team->RedThrees.PlayCardOnTable(card, !persistenceLoading, &player, persistenceLoading);
    player.team->OnLayDownRedThree();
}

void SetHumanTeamMeldsInteractable(bool interactable)
{
    for (CardView* card : RoundController::Live().GetTeam(TeamId::Us).GetMeldedCards())
        card->SetInteractable(interactable);
}

} // namespace Canasta::MeldUtils
