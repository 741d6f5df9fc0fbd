// What the levels have in common. The base score of a discard keeps cards that fit the player's own melds, sheds lone
// cards, and does not feed the rivals' melds, unless the pile is frozen for them: then those cards are the safest.
#pragma once

#include "game/ai/strategies/iMode.h"

namespace Canasta::AI_Strategies::SharedStrategy
{

inline constexpr int SINGLETON_CARD = 10;
/// For each card of the rank, in the hand and in a table meld that is not yet a canasta.
inline constexpr int DISCARD_PLAYER_CARD_MELD_ON_TABLE = -25;
/// For each further card of the rank in the hand.
inline constexpr int DISCARD_PLAYER_HAS_MELD_ON_HAND = -5;
/// For each card of the rivals' meld beyond the second.
inline constexpr int DISCARD_RIVAL_HAS_MELD = -40;
inline constexpr int DISCARD_RIVAL_HAS_MELD_FROZEN = 20;
inline constexpr int DISCARD_RIVAL_HAS_CANASTA = -10;
inline constexpr int DISCARD_RIVAL_HAS_CANASTA_FROZEN = 10;
inline constexpr int DISCARD_TWO = -100;
inline constexpr int DISCARD_JOKER = -150;
inline constexpr int DISCARD_THREE = 9999;
/// Times the card's value, for each card of the rank that the next rival has discarded.
inline constexpr int DISCARD_RIVAL_HAS_DISCARDED = 1;

/// Has the strategy score each card, and answers the hand with the best discard first.
CardList EvaluateDiscardOptions(AIController& ai, iMode& strategy);
void EvaluateBasicDiscardPoints(const AIController& ai, CardView& card, const PerRank<Meld>& rivalMelds,
                                const PerRank<Meld>& playerMelds);
/// A tie-break: the rival is unlikely to want what it has thrown away itself.
int GetPointsForRivalDiscards(const AIController& ai, const CardView& card);

/// It is a wild card when every natural scores lower. There must be an option.
CardView& GetNaturalBestDiscardCard(const AIController& ai, CardSpan options);
/// A wild card to freeze the pile with, or null when only a Joker is at hand and `bestDiscard` is not bad enough.
CardView* GetWildDiscard(const AIController& ai, const CardView& bestDiscard);

void ClearToPlayOnTable(CardSpan cards);
int CountOfRank(CardSpan cards, Rank rank);

// Easy and Medium.

/// Too little of the round is left to hold cards back.
bool IsRoundRunningOut(const AIController& ai);
/// Saves wild cards for the first canasta, and spends them once both sides have one.
void DetermineSimpleWildPolicy(AIController& ai);

} // namespace Canasta::AI_Strategies::SharedStrategy
