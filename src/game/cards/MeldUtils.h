// A meld is three or more cards of one natural rank: at least two naturals, at most three wild cards, and never more
// wild cards than naturals. Seven cards make a canasta. The top card of a frozen pile can only be taken into a new meld
// of three naturals.
//
// The checks judge a play of the player whose turn it is, and end in that player's going-out rule. They are given the
// discard pile for every play of a turn whose draw was the pile, for the going-out rule, which counts the cards that
// are still to come from it. Only the play that holds the pile's top card takes the pile, and answers to its rules for
// a new meld; the turn's later plays are judged as after a draw from the stock. A refusal changes nothing, and tells
// the human why.
#pragma once

#include "game/cards/CardUtils.h"
#include "game/cards/Meld.h"

namespace Canasta
{

class DiscardPileController;

namespace MeldUtils
{

inline constexpr int COUNT_FOR_CANASTA = 7;
inline constexpr int MinimumCards = 3;
inline constexpr int MinimumNaturals = 2;
inline constexpr int MaximumWildCards = 3;

/// The rank of the first natural. A wild rank means that there is none.
Rank GetNaturalCardsRank(CardSpan cards);
int GetNaturalCardsCount(CardSpan cards);
int GetWildCardsCount(CardSpan cards);
bool HasWildCard(CardSpan cards);
CardList GetNaturalCards(CardSpan cards);
CardList GetWildCards(CardSpan cards);
int GetClearedToPlayCount(CardSpan cards);

inline bool CheckCanastaCount(CardSpan cards, int addToCount = 0)
{
    return std::ssize(cards) + addToCount >= COUNT_FOR_CANASTA;
}

/// Whether the cards could lie on a table as the meld of this rank, whoever is to play.
bool IsLegalTableMeld(CardSpan cards, Rank rank);

/// Whether the cards may be laid as a new meld. The caller sees to it that their naturals are of one rank.
bool AreCardsAValidMeld(CardSpan cards, const DiscardPileController* discardPile, bool throwLogs = false);
bool IsMeldValid(const Meld& meld, bool throwLogs = false);
bool IsValidCanasta(CardSpan cards);
/// Whether one more card may join the table meld of `meld`'s rank or, with `onHand`, `meld` itself.
bool IsMeldValidWithAddition(CardView& addition, const Meld& meld, bool onHand, const DiscardPileController* discard,
                             bool canastaGuarantee);

// The human's plays. They tell whether the cards were laid.

/// Lays three or more cards as the meld of their rank. When that meld is on the table already, they join it and are
/// judged with its cards.
bool TryToCreateNewMeldOnTable(CardSpan cards, const DiscardPileController* discardPile);
/// Adds cards to the table meld of their rank. Wild cards alone go to the tapped meld.
bool TryMeldCards(CardSpan currentSelection, const Meld* tapped, const DiscardPileController* discardPile);
/// Lays the cards without any check, as one step that can be undone.
void PlayCardsToMeld(Meld& meld, CardSpan cards, Rank meldRank);

void LayDownRedThree(CardView& card, PlayerController& player, bool persistenceLoading = false);
void SetHumanTeamMeldsInteractable(bool interactable);

} // namespace MeldUtils
} // namespace Canasta
