// From a record to the live round.
#pragma once

#include "game/cards/CardView.h"

namespace Canasta
{

class DealerController;

enum class RestoreOutcome
{
    Restored,
    /// A hand or the stock is empty.
    NoRoundInProgress,
    /// The record names a card too often, or holds what the rules never allow. The reason is logged.
    Impossible
};

/// Puts every card of the saved round back in its place, and makes the rest of the shuffled deck the stock.
/// Unless the round is restored, the table is left half laid and its scene must be loaded again.
RestoreOutcome LoadAndDistributeCardsFromPersistence(DealerController& dealer, CardList deck);

} // namespace Canasta
