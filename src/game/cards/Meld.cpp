/*
 * Moves cards from a hand to the table and keeps the meld, its slot on the screen, the saved game
 * and the team's canasta lock in step. Cards are either played singly onto a table meld or laid
 * down together from a planned one, which hands them over to the team's meld of that rank.
 */
#include "game/cards/Meld.h"

#include "game/cards/MeldUtils.h"
#include "game/cards/Team.h"
#include "game/debug/LogAI.h"
#include "game/debug/Loggy.h"
#include "game/flow/Scores.h"
#include "game/players/PlayerController.h"
#include "game/round/DealerController.h"
#include "game/round/RoundController.h"
#include "game/round/ViewChangesController.h"
#include "game/save/GamePersistence.h"

namespace Canasta
{
namespace
{

// Each wild card goes to the very front in turn, so they end in the reverse of their order.
void MoveWildCardsToFront(CardList& cards)
{
    // The naturals keep their order: 8, Joker, 9, Two would become Two, Joker, 8, 9.
    for (auto card = cards.begin(); card != cards.end(); ++card)
        if (CardUtils::IsWildCard(**card))
            std::rotate(cards.begin(), card, card + 1);
}

} // namespace

PerRank<Meld> Meld::OnePerRank()
{
    return []<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return PerRank<Meld>{{Meld(AllRanks[Index])...}};
    }
    (std::make_index_sequence<RankCount>());
}

std::optional<Meld> Meld::Clone(const Meld* from)
{
    if (!from)
        return std::nullopt;
    // Slot and counted bonus start empty in the clone, and the cards still name their former meld
    // as CurrentMeld.
    Meld clone(from->_rank);
    clone.Cards = from->Cards;
    return clone;
}

bool Meld::IsCanasta() const
{
    return MeldUtils::CheckCanastaCount(Cards);
}

int Meld::GetCanastaBonus() const
{
    if (!IsCanasta())
        return 0;
    return MeldUtils::HasWildCard(Cards) ? CANASTA_SCORE_MIXED : CANASTA_SCORE_NATURAL;
}

void Meld::AddCardInHand(CardView& card, bool wildExtension)
{
    if (!wildExtension)
        _rank = card.GetRank();
    Cards.push_back(&card);
    card.OnBeMelded(*this, false);
}

void Meld::PlayCardOnTable(CardView& card, bool waitForAnimation, PlayerController* player, bool persistenceLoading)
{
    PlayerController& owner = player ? *player : RoundController::CurrentPlayer();
    Team& team = *owner.team;
    if (!persistenceLoading)
    {
        owner.RemoveCardFromHand(&card, false, true);
        if (owner.IsHuman())
            LogAI::MemorizePlayerMove(card.GetShortName(), false);
    }

    if (!MeldSlotView)
    {
        Loggy::Mechanic("New meld on Table: {} {}", card.GetRank(), card.GetSuit());
        // This may be the very meld being played to. It must still be without the new card here,
        // because a meld that has cards is expected to have a slot to share.
        const Meld& onTable = team.MeldsOnTable[_rank];
        MeldSlotView = onTable.HasCards() ? onTable.MeldSlotView : &team.GetNewMeldView(*this, true);
    }
    card.SetHighlight(false);
    card.OnBeMelded(*this, true);

    DealerController& dealer = DealerController::Live();
    if (persistenceLoading || dealer.HasFinished())
        owner.RegisterCardViewChange(card, *MeldSlotView, true, waitForAnimation);
    else
        dealer.RegisterCardViewChange(card, *MeldSlotView, true, waitForAnimation);

    Cards.push_back(&card);
    // Saved after the card has joined, so that the record includes it. While a game is being
    // restored nothing is written back.
    if (!persistenceLoading)
        GamePersistence::SaveMeldOnTable(team.id, _rank);
    if (IsCanasta())
        team.canastaLocked = false;
}

void Meld::PlayMeldInHand(PlayerController& player)
{
    Team& team = *player.team;
    Meld& onTable = team.MeldsOnTable[_rank];
    // The slot has to be settled before the first card moves, since whether the table meld has
    // cards decides if a new slot is made.
    if (!MeldSlotView)
        TakeSlotOfTableMeld(player);

    MoveWildCardsToFront(Cards);
    LogAI::Log(fmt::format("{} - All Cleared, playing from hand", _rank), LogTypeAI::PlayMeld, player.seat);

    // The loop walks a copy, so it does not depend on Cards staying the same while cards leave the
    // hand. Only the last card asks to wait for its animation.
    const CardList laid = Cards;
    for (CardView* card : laid)
    {
        player.RemoveCardFromHand(card, false, true);
        player.RegisterCardViewChange(*card, *MeldSlotView, true, card == laid.back());
        card->OnBeMelded(onTable, true);
        onTable.Cards.push_back(card);
    }
    GamePersistence::SaveMeldOnTable(team.id, _rank);
    if (onTable.IsCanasta())
        team.canastaLocked = false;
    Cards.clear();
}

// A new slot stays hidden until the playback reaches it, so that it does not give the computer's next meld away.
void Meld::TakeSlotOfTableMeld(PlayerController& player)
{
    Team& team = *player.team;
    Meld& onTable = team.MeldsOnTable[_rank];
    if (onTable.HasCards())
        Loggy::Mechanic(" ------------------- NOT A NEW SLOT VIEW ---------------------");
    else
    {
        IMeldSlotView& slot = team.GetNewMeldView(onTable, false);
        onTable.MeldSlotView = &slot;
        Loggy::Mechanic("New Slot view, Rank: {}", _rank);
        // The queued step holds references to the team and the slot, so both must live until it is
        // played back.
        ViewChangesController::Live().RegisterViewChange([&team, &slot] { team.CreateVisualMeldView(slot); });
    }
    MeldSlotView = onTable.MeldSlotView;
}

int Meld::GetValueIfNewCanasta()
{
    // A bonus is handed out once: for a natural canasta the first call returns 500 and the next 0.
    if (_bonusCountedInHud != 0)
        return 0;
    _bonusCountedInHud = GetCanastaBonus();
    return _bonusCountedInHud;
}

int Meld::ReduceValueIfWasCanasta()
{
    // A meld that is still a canasta gives nothing back. Otherwise the counted bonus is returned
    // and reset, so a later canasta can count again.
    return IsCanasta() ? 0 : std::exchange(_bonusCountedInHud, 0);
}

} // namespace Canasta
